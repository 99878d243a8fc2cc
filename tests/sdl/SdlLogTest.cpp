// The SDL log sink: a players' build writes no debug lines (they carry what
// the phone's log must not), a developer's build or --verbose writes them.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "Log.h"
#include "SdlLog.h"

namespace {

// The fixture diverts SDL's log output into a vector for the length of each test, so the test can
// write through Engine::Log and then check exactly what reached SDL. SetUp keeps the output
// function it replaces, and TearDown puts that one back and leaves an empty sink.
class SdlLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SDL_LogGetOutputFunction(&_previous, &_previousData);
        SDL_LogSetOutputFunction(&SdlLogTest::Capture, this);
    }
    void TearDown() override
    {
        // SDL holds this fixture as the callback's data, so a line logged after the test would
        // otherwise reach a destroyed object.
        SDL_LogSetOutputFunction(_previous, _previousData);
        Engine::Log::SetSink({});
    }

    static void Capture(void* self, int, SDL_LogPriority priority, const char* message)
    {
        static_cast<SdlLogTest*>(self)->_lines.push_back({priority, message});
    }

    struct Line {
        SDL_LogPriority priority;
        std::string text;
    };
    std::vector<Line> _lines;

private:
    SDL_LogOutputFunction _previous = nullptr;
    void* _previousData = nullptr;
};

TEST_F(SdlLogTest, DebugLinesAreWrittenOnlyWhenAskedFor)
{
    for (const bool debugLines : {false, true}) {
        SCOPED_TRACE(debugLines);
        // Without this the second pass would compare five lines, two from the first pass and three
        // of its own.
        _lines.clear();
        Engine::Sdl::InstallLogSink(debugLines);
        Engine::Log::Write(Engine::LogLevel::Debug, "ZZ[UserManager]: InitUserInfo");
        Engine::Log::Write(Engine::LogLevel::Warning, "ZZ[Storage]: cannot write");
        Engine::Log::Write(Engine::LogLevel::Error, "ZZ[Storage]: unreadable record");
        std::vector<std::string> texts;
        for (const Line& line : _lines) texts.push_back(line.text);
        std::vector<std::string> expected{"ZZ[Storage]: cannot write", "ZZ[Storage]: unreadable record"};
        // The debug line is written first and the comparison checks order, so it goes in front.
        if (debugLines) expected.insert(expected.begin(), "ZZ[UserManager]: InitUserInfo");
        EXPECT_EQ(texts, expected);
        ASSERT_FALSE(_lines.empty());
        EXPECT_EQ(_lines.back().priority, SDL_LOG_PRIORITY_ERROR);
    }
}

}  // namespace
