// A seam forwards to what the upper layer installed, says so when nothing
// is, and forgets the installation when the process state is reset, so one
// test's implementation never answers another test's call.
#include "seam/Seam.h"

#include <gtest/gtest.h>

#include <memory>

#include "Log.h"
#include "StaticState.h"

namespace {

using Velkgame::Core::Seam;

struct Opener {
    virtual ~Opener() = default;
    virtual void Open(int what) = 0;
};

struct RecordingOpener : Opener {
    explicit RecordingOpener(int& opened) : _opened(opened) {}
    void Open(int what) override { _opened = what; }
    int& _opened;
};

TEST(SeamTest, ForwardsToTheInstalledImplementationUntilReset)
{
    int opened = 0;
    Seam<Opener>::Install(std::make_unique<RecordingOpener>(opened));
    ASSERT_NE(Seam<Opener>::Get(), nullptr);
    Seam<Opener>::Use("Test::Open")->Open(7);
    EXPECT_EQ(opened, 7);

    Engine::StaticState::ResetAll();
    EXPECT_EQ(Seam<Opener>::Get(), nullptr);
}

TEST(SeamTest, NamesTheCallThatFoundNothingInstalled)
{
    Engine::StaticState::ResetAll();
    Engine::LogCapture capture;
    EXPECT_EQ(Seam<Opener>::Use("CatContainer::OpenCattery"), nullptr);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text, "ZZ[Seam]: CatContainer::OpenCattery; nothing installed");
    EXPECT_EQ(capture.Lines()[0].level, Engine::LogLevel::Error);
}

}  // namespace
