// Once the pools and lists have grown to the working size, adding, firing,
// removing and releasing timers allocates nothing.
#include <gtest/gtest.h>

#include "TimerFixture.h"
#include "harness/AllocationCounter.h"
#include "timer/TimerManager.h"

using namespace Velkgame::Core;

namespace {

class TimerAllocationTest : public TimerTest::TimerFixture {
protected:
    // Eight timeouts that fire on the next frame, an interval that is
    // removed, and one frame to release them all.
    void Round()
    {
        for (int i = 0; i < 8; ++i) TimerManager::AddTimeout([this] { ++_fired; }, 0.0f, TimerTickType::GameTick);
        const int interval = TimerManager::AddInterval([this] { ++_fired; }, 0.1f, TimerTickType::RealTime);
        Frames(2, 0.25);
        TimerManager::RemoveInterval(interval);
        Frames(1, 0.25);
    }
    int _fired = 0;
};

TEST_F(TimerAllocationTest, AWarmTimerServiceAllocatesNothing)
{
    TimerManager::Init();
    Frames(1, 0.25);
    Round();  // warms the pools and lists
    const int firedBefore = _fired;
    TestSupport::AllocationCounter allocations;
    Round();
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_GT(_fired, firedBefore) << "the timers did run";
}

}  // namespace
