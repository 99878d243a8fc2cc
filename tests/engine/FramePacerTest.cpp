// The windowed loop's pacing: a steady cadence at the display rate, never
// faster, the idle rate once the player stops touching, and no burst of
// catch-up frames after a slow one.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "FramePacer.h"

using namespace Engine;

namespace {

// Runs the loop the way the runner does: each frame sleeps to the deadline
// (waking `lateBy` seconds late) and reports whether it was busy. Returns
// the frame start times.
std::vector<double> RunLoop(FramePacer& pacer, int frames, const std::function<bool(int)>& busy, double lateBy = 0,
                            double workSeconds = 0.002)
{
    std::vector<double> starts;
    double now = 0;
    for (int i = 0; i < frames; ++i) {
        pacer.BeginFrame(now, busy(i));
        starts.push_back(now);
        now = std::max(now + workSeconds, pacer.Deadline() + lateBy);
    }
    return starts;
}

double MeanInterval(const std::vector<double>& starts, std::size_t from, std::size_t to)
{
    return (starts[to] - starts[from]) / static_cast<double>(to - from);
}

}  // namespace

TEST(FramePacer, BusyFramesKeepTheDisplayCadenceThroughLateWakeUps)
{
    struct Case {
        double displayRate, lateBy, expectedInterval;
    };
    const Case cases[] = {
        {60, 0, 1 / 60.0}, {60, 0.002, 1 / 60.0}, {144, 0.0005, 1 / 144.0}, {0, 0, 1 / 60.0}, {-1, 0.001, 1 / 60.0},
    };
    for (const Case& c : cases) {
        FramePacer pacer(c.displayRate);
        const auto starts = RunLoop(
            pacer, 300, [](int) { return true; }, c.lateBy);
        EXPECT_NEAR(MeanInterval(starts, 1, 299), c.expectedInterval, 1e-6)
            << c.displayRate << " Hz, late " << c.lateBy;
        for (std::size_t i = 2; i < starts.size(); ++i) {
            // A late wake-up shortens the next interval by at most its lateness.
            EXPECT_GE(starts[i] - starts[i - 1], c.expectedInterval - c.lateBy - 1e-9) << i;
        }
    }
}

TEST(FramePacer, QuietFramesDropToTheIdleRateAndInputRestoresTheDisplayRate)
{
    FramePacer pacer(60);
    // Busy for the first 30 frames (half a second), quiet after, busy again from 150.
    const auto starts = RunLoop(pacer, 240, [](int i) { return i < 30 || i >= 150; });
    EXPECT_NEAR(starts[31] - starts[30], 1 / 60.0, 1e-9);
    std::size_t firstIdle = 0;
    for (std::size_t i = 31; i < 150 && !firstIdle; ++i) {
        if (starts[i + 1] - starts[i] > 1.5 / 60) firstIdle = i;
    }
    ASSERT_GT(firstIdle, 0u);
    // Idle one second after the last busy frame (frame 29), not sooner.
    EXPECT_NEAR(starts[firstIdle] - starts[29], FramePacer::IdleAfterSeconds, 1 / 30.0);
    EXPECT_NEAR(MeanInterval(starts, firstIdle, 149), 1 / FramePacer::IdleRate, 1e-6);
    EXPECT_NEAR(starts[151] - starts[150], 1 / 60.0, 1e-9);
}

TEST(FramePacer, ASmoothAnimationKeepsTheDisplayRateAndTheIdleRateComesRightAfter)
{
    FramePacer pacer(60);
    // No input at all; an animation runs from frame 100 (past the idle
    // second) to frame 200.
    std::vector<double> starts;
    double now = 0;
    for (int i = 0; i < 260; ++i) {
        pacer.BeginFrame(now, false, i >= 100 && i < 200);
        starts.push_back(now);
        now = std::max(now + 0.002, pacer.Deadline());
    }
    EXPECT_NEAR(starts[100] - starts[99], 1 / FramePacer::IdleRate, 1e-9);
    EXPECT_NEAR(MeanInterval(starts, 100, 200), 1 / 60.0, 1e-6);
    // The first frame after the animation is already at the idle rate.
    EXPECT_NEAR(starts[201] - starts[200], 1 / FramePacer::IdleRate, 1e-9);
}

TEST(FramePacer, AnEventMayWakeAnIdleLoopButNotSoonerThanOneDisplayInterval)
{
    FramePacer pacer(60);
    pacer.BeginFrame(0, false);
    pacer.BeginFrame(2, false);
    EXPECT_TRUE(pacer.IsIdle());
    EXPECT_NEAR(pacer.Deadline(), 2 + 1 / 30.0, 1e-9);
    EXPECT_NEAR(pacer.Earliest(), 2 + 1 / 60.0, 1e-9);
    // Woken by input 20 ms in: the cadence restarts from that frame.
    pacer.BeginFrame(2.02, true);
    EXPECT_FALSE(pacer.IsIdle());
    EXPECT_NEAR(pacer.Deadline(), 2.02 + 1 / 60.0, 1e-9);
}

TEST(FramePacer, AFrameThatRanOverRestartsTheCadenceInsteadOfCatchingUp)
{
    FramePacer pacer(60);
    pacer.BeginFrame(0, true);
    pacer.BeginFrame(1 / 60.0, true);
    // This frame took 100 ms: the next starts one interval after it, and so on.
    pacer.BeginFrame(0.12, true);
    EXPECT_NEAR(pacer.Deadline(), 0.12 + 1 / 60.0, 1e-9);
    pacer.BeginFrame(pacer.Deadline(), true);
    EXPECT_NEAR(pacer.Deadline(), 0.12 + 2 / 60.0, 1e-9);
}

TEST(FramePacer, ASlowDisplayIsNeverOutpacedByTheIdleRate)
{
    FramePacer pacer(24);
    pacer.BeginFrame(0, false);
    pacer.BeginFrame(5, false);
    EXPECT_NEAR(pacer.Deadline() - 5, 1 / 24.0, 1e-9);
    EXPECT_NEAR(pacer.Earliest() - 5, 1 / 24.0, 1e-9);
}
