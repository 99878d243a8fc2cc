// Timeouts and intervals in game time and real time: when they fire, how
// many periods a long frame or a suspension delivers, what the id
// operations do, and changes made from inside callbacks.
#include <gtest/gtest.h>

#include <vector>

#include "GameObject.h"
#include "TimerFixture.h"
#include "timer/TimerExecuter.h"
#include "timer/TimerManager.h"

using namespace Velkgame::Core;

namespace {

// Drives timers with a fake clock and hand-stepped frames, so elapsed time is exact and nothing
// waits. A test adds timers through TimerManager, moves time with Frames or ResumeAfter, and then
// checks call counts or the state the executer holds for an id. Init comes after the base SetUp,
// because that one resets the game loop, the static state and the clock. A new timer can't be
// found by its id until a frame has run, so tests that look one up or change it step a frame
// first.
class TimeoutIntervalTest : public TimerTest::TimerFixture {
protected:
    void SetUp() override
    {
        TimerFixture::SetUp();
        TimerManager::Init();
    }
    // Dereferences the lookup unchecked, so the interval must have been through a frame and not
    // yet be released.
    static TimeIntervalObj& Interval(int id) { return *TimerExecuter::Existing()->FindInterval(id); }
};

TEST_F(TimeoutIntervalTest, AGameTimeTimeoutFiresOnceItsDurationHasPassed)
{
    int fired = 0;
    const int id = TimerManager::AddTimeout([&] { ++fired; }, 1.0f, TimerTickType::GameTick);
    // Three frames make 0.75 s. Quarter seconds are exact in binary, so the fourth frame lands on
    // 1.0 with no rounding error.
    Frames(3, 0.25);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(TimerManager::ContainsTimeout(id));
    Frames(1, 0.25);  // 1.0 s: a duration equal to the elapsed time fires
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(TimerManager::ContainsTimeout(id)) << "released at the end of the tick";
    Frames(8, 0.25);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimeoutIntervalTest, ARealTimeTimeoutFollowsTheClockNotTheFrames)
{
    int fired = 0;
    TimerManager::AddTimeout([&] { ++fired; }, 10.0f, TimerTickType::RealTime);
    Frames(2, 0.25);
    EXPECT_EQ(fired, 0);
    // The clock jumps 10 s but the game sees one frame of 1/60 s. Played time is about 0.52 s, so
    // a timer counting frames would still be waiting.
    ResumeAfter(10);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimeoutIntervalTest, ANewTimerJoinsAtTheNextFrameSoRemovingItAtOnceHasNoEffect)
{
    int fired = 0;
    const int kept = TimerManager::AddTimeout([&] { ++fired; }, 0.0f);
    EXPECT_FALSE(TimerManager::ContainsTimeout(kept));
    // The timer has not joined yet, so neither this call nor the skip finds the id, and neither
    // leaves a mark that is applied later.
    TimerManager::RemoveTimeout(kept);
    TimerManager::SkipTimeout(kept, 100);
    Frames(1, 0.25);
    EXPECT_EQ(fired, 1) << "still fires";

    const int removed = TimerManager::AddTimeout([&] { fired += 10; }, 1.0f);
    Frames(1, 0.25);
    ASSERT_TRUE(TimerManager::ContainsTimeout(removed));
    TimerManager::RemoveTimeout(removed);
    // Ten frames are 2.5 s, well past the 1.0 s duration. Had the removal failed, fired would read
    // 11.
    Frames(10, 0.25);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(TimerManager::ContainsTimeout(removed));
}

TEST_F(TimeoutIntervalTest, SkipShortensAndWaitLengthensATimeout)
{
    std::vector<int> order;
    const int skipped = TimerManager::AddTimeout([&] { order.push_back(1); }, 2.0f);
    const int waited = TimerManager::AddTimeout([&] { order.push_back(2); }, 2.0f, TimerTickType::RealTime);
    Frames(1, 0.25);
    TimerManager::SkipTimeout(skipped, 1.5f);
    // Moves the end from 2 s to 3 s after the add.
    TimerManager::WaitTimeout(waited, 1.0f);
    Frames(1, 0.25);  // 0.5 s played + 1.5 s skipped
    EXPECT_EQ(order, std::vector<int>{1});
    ResumeAfter(2.0);  // 2.5 s of clock: before the waited end at 3 s
    EXPECT_EQ(order, std::vector<int>{1});
    // The clock stood at 2.5 s plus one 1/60 s frame. Another 0.5 s and a frame bring it to about
    // 3.03 s, past the end at 3 s.
    ResumeAfter(0.5);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(TimeoutIntervalTest, AGameTimeIntervalDeliversEveryWholePeriodOfALongFrameAndCarriesTheRest)
{
    int calls = 0;
    const int id = TimerManager::AddInterval([&] { ++calls; }, 0.5f, TimerTickType::GameTick);
    // 1.2 s holds two whole periods of 0.5 s and leaves 0.2 s over.
    Frames(1, 1.2);
    EXPECT_EQ(calls, 2);
    EXPECT_NEAR(Interval(id).Accumulated(), 0.2f, 1e-6);
    // The carried 0.2 s and these 0.3 s complete a third period. If the rest were dropped, 0.3 s
    // would not be enough for a call.
    Frames(1, 0.3);
    EXPECT_EQ(calls, 3);
    EXPECT_NEAR(Interval(id).Accumulated(), 0.0f, 1e-6);
}

TEST_F(TimeoutIntervalTest, ARealTimeIntervalDeliversThePeriodsMissedWhileSuspended)
{
    int calls = 0;
    const Engine::Ticks start = clock->NowTicks();
    const int id = TimerManager::AddInterval([&] { ++calls; }, 10.0f, TimerTickType::RealTime);
    Frames(1, 0.25);
    const Engine::Ticks next = Interval(id).NextTicks;
    // The period counts from the AddInterval call and not from the frame in which the interval
    // joined, 0.25 s later.
    ASSERT_EQ(next, start + 10 * kSecond);

    // Suspended until 35 s past the end of the first period.
    clock->Set(next + 35 * kSecond);
    // Stepped directly, because Frames would also advance the clock and spoil the exact 35 s.
    Engine::GameLoop::Instance().Step(1.0 / 60);
    // Periods end at next and at 10, 20 and 30 s after it, all within the 35 s, which makes four
    // calls in one frame.
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(Interval(id).NextTicks, next + 40 * kSecond);
    // The end of the last delivered period, not the current time, so the 5 s already spent in the
    // running period are kept.
    EXPECT_EQ(Interval(id).LastTicks, next + 30 * kSecond);
}

TEST_F(TimeoutIntervalTest, APausedIntervalStopsAndResumingShiftsItsRealTimePeriod)
{
    int calls = 0;
    const int id = TimerManager::AddInterval([&] { ++calls; }, 10.0f, TimerTickType::RealTime);
    Frames(1, 0.25);
    const Engine::Ticks next = Interval(id).NextTicks;
    TimerManager::PauseInterval(id);
    ResumeAfter(60);
    EXPECT_EQ(calls, 0);
    TimerManager::ResumeInterval(id);
    // The end moves by the whole time spent paused: the 60 s jump and the one 1/60 s frame that
    // ResumeAfter steps.
    EXPECT_EQ(Interval(id).NextTicks, next + 60 * kSecond + kSecond / 60);
    // 0.25 s of the period had passed before the pause, so 9.75 s remain. This brings about 9.02
    // s, and the next call takes it past the end.
    ResumeAfter(9);
    EXPECT_EQ(calls, 0) << "the paused minute does not count";
    ResumeAfter(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimeoutIntervalTest, SkipAndWaitMoveAnIntervalsPeriodInBothMeasures)
{
    int calls = 0;
    const int id = TimerManager::AddInterval([&] { ++calls; }, 1.0f, TimerTickType::GameTick);
    Frames(1, 0.25);
    const Engine::Ticks next = Interval(id).NextTicks;
    TimerManager::SkipInterval(id, 0.5f);
    // A game-time interval keeps its end in clock ticks as well, and a skip has to move both
    // measures together.
    EXPECT_EQ(Interval(id).NextTicks, next - kSecond / 2);
    Frames(1, 0.25);
    EXPECT_EQ(calls, 1) << "0.5 s played + 0.5 s skipped";
    TimerManager::WaitInterval(id, 0.5f);
    // The wait makes the next call need 1.0 + 0.5 = 1.5 s. Five frames give 1.25 s, and the sixth
    // completes it.
    Frames(5, 0.25);
    EXPECT_EQ(calls, 1);
    Frames(1, 0.25);
    EXPECT_EQ(calls, 2);
    TimerManager::RemoveInterval(id);
    Frames(1, 0.25);
    EXPECT_FALSE(TimerManager::ContainsInterval(id));
    Frames(8, 0.25);
    EXPECT_EQ(calls, 2);
}

TEST_F(TimeoutIntervalTest, IdsStartAtOnePerKindAndAreNeverReused)
{
    EXPECT_EQ(TimerManager::AddTimeout([] {}, 0.0f), 1);
    // Timeouts and intervals count separately, so both kinds can hold the same id at once.
    EXPECT_EQ(TimerManager::AddInterval([] {}, 1.0f), 1);
    Frames(2, 0.25);  // the timeout fired and went back to its pool
    // An id belongs to one add and not to the pooled object, so an old id can't reach a later
    // timer.
    EXPECT_EQ(TimerManager::AddTimeout([] {}, 0.0f), 2);
    EXPECT_EQ(TimerManager::AddInterval([] {}, 1.0f), 2);
}

TEST_F(TimeoutIntervalTest, ReleasedTimersAreReusedFromTheirPool)
{
    TimerManager::AddTimeout([] {}, 0.0f);
    // A frame of no length still fires a timeout of 0 s, and its object is back in the pool before
    // the next add.
    Frames(1, 0.0);
    const int id = TimerManager::AddTimeout([] {}, 5.0f);
    Frames(1, 0.0);
    TimeoutObj* reused = TimerExecuter::Existing()->FindTimeout(id);
    ASSERT_NE(reused, nullptr);
    TimerManager::RemoveTimeout(id);
    Frames(1, 0.0);
    const int again = TimerManager::AddTimeout([] {}, 5.0f);
    Frames(1, 0.0);
    // The pointer is compared but not read after the removal, as the object has gone back to the
    // pool by then.
    EXPECT_EQ(TimerExecuter::Existing()->FindTimeout(again), reused);
}

TEST_F(TimeoutIntervalTest, CallbacksMayAddAndRemoveTimersDuringTheWalk)
{
    std::vector<std::string> calls;
    int victim = 0;
    TimerManager::AddTimeout(
        [&] {
            calls.push_back("first");
            // Captured by reference: victim is still 0 when this callback is added and holds the
            // real id by the time it runs. Both timeouts fall due in the same frame, so the
            // removal must take effect within the running walk.
            TimerManager::RemoveTimeout(victim);
            TimerManager::AddTimeout([&] { calls.push_back("added"); }, 0.0f);
        },
        0.5f);
    victim = TimerManager::AddTimeout([&] { calls.push_back("victim"); }, 0.5f);
    Frames(2, 0.25);
    EXPECT_EQ(calls, std::vector<std::string>{"first"}) << "the added one waits for the next frame";
    Frames(1, 0.25);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(TimeoutIntervalTest, AnIntervalWithNoLengthIsRefused)
{
    // The last value is above zero and refused too, so the check is not a plain test of the sign.
    // An interval without length would fit endlessly often into a frame.
    for (float seconds : {0.0f, -1.0f, 1e-9f}) {
        // Without this, the message from one round would satisfy the check in the next.
        log.Clear();
        int calls = 0;
        EXPECT_EQ(TimerManager::AddInterval([&] { ++calls; }, seconds), 0) << seconds;
        EXPECT_TRUE(log.Contains("AddInterval; the interval must be positive")) << seconds;
        Frames(2, 0.25);
        EXPECT_EQ(calls, 0);
    }
    EXPECT_FALSE(TimerManager::ContainsInterval(0));
}

TEST_F(TimeoutIntervalTest, UnknownIdsAreIgnored)
{
    for (int id : {0, -1, 12345}) {
        TimerManager::RemoveTimeout(id);
        TimerManager::SkipTimeout(id, 1);
        TimerManager::WaitTimeout(id, 1);
        TimerManager::RemoveInterval(id);
        TimerManager::SkipInterval(id, 1);
        TimerManager::WaitInterval(id, 1);
        TimerManager::PauseInterval(id);
        TimerManager::ResumeInterval(id);
        EXPECT_FALSE(TimerManager::ContainsTimeout(id));
        EXPECT_FALSE(TimerManager::ContainsInterval(id));
    }
    // Unknown ids are passed over silently, without even a warning.
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace

namespace {

TEST_F(TimeoutIntervalTest, TimersOfAGoneOwnerNeverFireAndAreReleased)
{
    Engine::GameObject* screen = Engine::GameObject::Create("screen");
    int timeouts = 0, intervals = 0, unowned = 0;
    const int timeout = TimerManager::AddTimeout({screen, [&timeouts] { ++timeouts; }}, 0.5f);
    const int interval = TimerManager::AddInterval({screen, [&intervals] { ++intervals; }}, 0.25f);
    TimerManager::AddTimeout([&unowned] { ++unowned; }, 0.5f);
    // At 0.4 s the interval has fired once, at 0.25 s, and the timeout is still 0.1 s short. The
    // owner is destroyed in that gap.
    Frames(2, 0.2);
    ASSERT_EQ(intervals, 1);
    Engine::GameObject::Destroy(screen);
    Frames(10, 0.2);
    EXPECT_EQ(timeouts, 0);
    EXPECT_EQ(intervals, 1);
    // The control: a timeout of the same length without an owner does fire, so the time was long
    // enough.
    EXPECT_EQ(unowned, 1);
    EXPECT_FALSE(TimerManager::ContainsTimeout(timeout));
    EXPECT_FALSE(TimerManager::ContainsInterval(interval));
}

}  // namespace
