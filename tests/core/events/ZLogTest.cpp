// Every log line of the game is "ZZ" + tag + ": " + message at its level;
// tags that already start with "ZZ" keep both prefixes.
#include "log/ZLog.h"

#include <gtest/gtest.h>

#include "Log.h"

namespace {

using Velkgame::Core::ZLog;

TEST(ZLogTest, WritesTheLineAtEachLevel)
{
    struct Case {
        void (*write)(std::string_view, std::string_view);
        const char* tag;
        const char* msg;
        Engine::LogLevel level;
        const char* line;
    };
    const Case cases[] = {
        {&ZLog::D, "[LoginUI]", "LoadGame", Engine::LogLevel::Debug, "ZZ[LoginUI]: LoadGame"},
        {&ZLog::W, "[UIManager]", "no template", Engine::LogLevel::Warning, "ZZ[UIManager]: no template"},
        {&ZLog::E, "[CatManager]", "", Engine::LogLevel::Error, "ZZ[CatManager]: "},
        {&ZLog::D, "ZZ[SdkManager]", "init", Engine::LogLevel::Debug, "ZZZZ[SdkManager]: init"},
        {&ZLog::E, "Main", "红包", Engine::LogLevel::Error, "ZZMain: 红包"},
    };
    for (const Case& c : cases) {
        Engine::LogCapture capture;
        c.write(c.tag, c.msg);
        ASSERT_EQ(capture.Lines().size(), 1u) << c.line;
        EXPECT_EQ(capture.Lines()[0].text, c.line);
        EXPECT_EQ(capture.Lines()[0].level, c.level) << c.line;
    }
}

}  // namespace
