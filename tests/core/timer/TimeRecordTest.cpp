// The time record: logins, offline time, days, the 5 s save cadence, the
// write on suspension, and reloading at every login.
#include <gtest/gtest.h>

#include <memory>

#include "GameObject.h"
#include "Scene.h"
#include "TimerFixture.h"
#include "UserManager.h"
#include "events/DayChangeEvent.h"
#include "harness/EventCounter.h"
#include "storage/RecordOwners.h"
#include "timer/TimerExecuter.h"
#include "timer/TimerManager.h"

using namespace Velkgame::Core;
using namespace Velkgame::Host;

namespace {

using TimeRecordTest = TimerTest::TimerFixture;

// With no stored record there is no time away to count, yet the load itself already counts as a
// login. The day is counted only by the first frame.
TEST_F(TimeRecordTest, TheFirstLoadEverCountsOneLoginAndTheFirstFrameStartsDayOne)
{
    TimerManager::Init();
    EXPECT_EQ(TimerManager::LoginCount(), 1);
    EXPECT_EQ(TimerManager::OfflineSeconds(), 0);

    Frames(1, 0.25);
    // This refers to the executer's live record, not to a copy, so it shows the state after the
    // latest frame.
    const TimerStorageData& record = TimerExecuter::Existing()->StorageData;
    EXPECT_EQ(record.TotalDays, 1);
    EXPECT_EQ(record.LastDay, Engine::DayOfYearOf(clock->NowTicks()));
    EXPECT_EQ(record.LastTicks, clock->NowTicks());
    EXPECT_EQ(record.TotalTicks, kSecond / 4);
    EXPECT_EQ(record.TodayTotalTicks, kSecond / 4);
}

TEST_F(TimeRecordTest, OfflineTimeRunsFromTheLastSavedFrameAndAddsToWhatWasNotCleared)
{
    // Closed at 10:00, last periodic save at 09:59:57, started at 12:00.
    TimerStorageData stored;
    // From 09:59:57 to 12:00:00 is 2 h and 3 s, or 7203 s. The 30 s left uncleared from before are
    // added to that, not replaced by it.
    stored.LastTicks = Engine::ToTicks({2026, 12, 22, 9, 59, 57});
    stored.OfflineTicks = 30 * kSecond;
    stored.LoginCount = 4;
    Store(stored);

    TimerManager::Init();
    EXPECT_EQ(TimerManager::OfflineSeconds(), 7203 + 30);
    EXPECT_EQ(TimerManager::LoginCount(), 5);

    TimerManager::ClearOfflineTicks();
    EXPECT_EQ(TimerManager::OfflineSeconds(), 0);
    // The next lines dereference the stored record, so the test stops here if there is none.
    // Clearing has to reach the disk at once, or a game closed before the next periodic save would
    // be given the same time again.
    ASSERT_TRUE(StoredRecord());
    EXPECT_EQ(StoredRecord()->OfflineTicks, 0) << "stored at once";
    EXPECT_EQ(StoredRecord()->LoginCount, 5);
}

TEST_F(TimeRecordTest, OfflineSecondsTruncateTowardZero)
{
    const struct {
        Engine::Ticks away;
        // One tick short of two seconds still gives 1, so nothing is rounded up.
        std::int64_t seconds;
    } cases[] = {{2 * kSecond - 1, 1}, {2 * kSecond, 2}, {kSecond - 1, 0}, {0, 0}};
    for (const auto& c : cases) {
        TimerStorageData stored;
        // The clock stands still between here and Init, so the time away is exactly the ticks of
        // the case. Init loads the record anew in each round.
        stored.LastTicks = clock->NowTicks() - c.away;
        Store(stored);
        TimerManager::Init();
        EXPECT_EQ(TimerManager::OfflineSeconds(), c.seconds) << c.away << " ticks away";
    }
}

TEST_F(TimeRecordTest, AClockSetBackAddsNoOfflineTimeAndKeepsWhatWasEarned)
{
    TimerStorageData stored;
    // The difference is minus 3600 s. It counts as zero and is not taken off the 90 s already
    // earned.
    stored.LastTicks = clock->NowTicks() + 3600 * kSecond;  // the clock went back an hour
    stored.OfflineTicks = 90 * kSecond;
    Store(stored);

    TimerManager::Init();
    EXPECT_EQ(TimerManager::OfflineSeconds(), 90);
    EXPECT_TRUE(log.Contains("no offline time added"));

    // The game's clock stands at the latest time it has seen until the
    // device's clock passes it again.
    Frames(1, 0.25);
    // A stamp that followed the device's clock back would let the same hour count as time away at
    // a later start.
    EXPECT_EQ(TimerExecuter::Existing()->StorageData.LastTicks, stored.LastTicks);
    // This goes an hour and a minute on, past the stored stamp, so the record can follow the
    // device's clock again.
    clock->AdvanceSeconds(3600 + 60);
    Frames(1, 0.25);
    EXPECT_EQ(TimerExecuter::Existing()->StorageData.LastTicks, clock->NowTicks());
    EXPECT_EQ(TimerManager::OfflineSeconds(), 90) << "the hour set back is never paid as time away";
}

TEST_F(TimeRecordTest, ThePlayCrossingLocalMidnightStartsANewDay)
{
    // 2026 has 365 days, so the day number falls from 365 to 1 at midnight. A test for a greater
    // day number would miss this change.
    clock->Set(Engine::ToTicks({2026, 12, 31, 23, 59, 59}));
    TimerManager::Init();
    Frames(2, 0.25);  // 23:59:59.5
    const TimerStorageData& record = TimerExecuter::Existing()->StorageData;
    ASSERT_EQ(record.TotalDays, 1);
    ASSERT_EQ(record.LastDay, 365);
    ASSERT_EQ(record.TodayTotalTicks, kSecond / 2);

    Frames(1, 0.5);  // 00:00:00, a new year too: day 1
    EXPECT_EQ(record.TotalDays, 2);
    EXPECT_EQ(record.LastDay, 1);
    // The frame that reaches midnight counts whole for the new day, although its half second ran
    // before it. The day's total is therefore 0.5 s, neither zero nor 1 s.
    EXPECT_EQ(record.TodayTotalTicks, kSecond / 2) << "restarts with this frame's time";
    EXPECT_EQ(record.TotalTicks, kSecond);

    Frames(1, 0.25);
    EXPECT_EQ(record.TotalDays, 2) << "one change per day";
    EXPECT_EQ(record.TodayTotalTicks, kSecond * 3 / 4);
}

TEST_F(TimeRecordTest, MidnightInPlayRunsTheDailyChecksOnceAndAClockMovedBackAndForthNever)
{
    // A loaded record owner counting its daily checks, and the day changes
    // announced before each.
    struct CountedChecks final : RecordOwner {
        void Load() override {}
        void Save() override {}
        void DailyCheck() override
        {
            ++checks;
            // Noting the event count during the check makes the order visible: 0 here and 1
            // afterwards means the announcement came second. The initial -1 would show that no
            // check ran.
            announcedBefore = dayChanges->Count();
        }
        bool IsLoaded() const override { return true; }
        // DailyCheck uses this pointer without testing it, so it has to be set before the owner is
        // registered and frames run.
        const Harness::EventCounter<DayChangeEvent>* dayChanges = nullptr;
        int checks = 0;
        int announcedBefore = -1;
    };
    const Harness::EventCounter<DayChangeEvent> dayChanges;
    CountedChecks owner;
    owner.dayChanges = &dayChanges;
    RecordOwners::Register(RecordOwners::Stage::AfterTables, owner);
    const int& checks = owner.checks;
    clock->Set(Engine::ToTicks({2026, 6, 15, 23, 59, 59}));
    TimerManager::Init();
    // A fresh record starts its first day here, at 23:59:59.5. That raises TotalDays but must run
    // no daily check.
    Frames(2, 0.25);
    EXPECT_EQ(checks, 0) << "the first frame of a session is not a day change in play";
    clock->AdvanceSeconds(1);
    // Three frames, not one, show that the check does not repeat on each frame after midnight.
    Frames(3, 0.25);
    EXPECT_EQ(checks, 1) << "midnight passed in play";
    EXPECT_EQ(dayChanges.Count(), 1);
    EXPECT_EQ(owner.announcedBefore, 0) << "the day change is announced after the checks";

    // Three days back and forward again: the game's day never changes.
    clock->AdvanceSeconds(-3 * 86400.0);
    // The device now says 13 June, but the game's clock holds at the latest time it has seen, so
    // its day stays 16 June.
    Frames(3, 0.25);
    // This ends ten minutes past the time before the jump, still on 16 June, so coming back must
    // not count as a midnight.
    clock->AdvanceSeconds(3 * 86400.0 + 600);
    Frames(3, 0.25);
    const TimerStorageData& record = TimerExecuter::Existing()->StorageData;
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(dayChanges.Count(), 1);
    // Only 15 and 16 June have been counted.
    EXPECT_EQ(record.TotalDays, 2);
    EXPECT_EQ(record.LastDay, Engine::DayOfYearOf(Engine::ToTicks({2026, 6, 16, 0, 0, 0})));
}

// A record owner counting the daily checks the time record runs.
struct DailyCheckCounter final : RecordOwner {
    void Load() override {}
    void Save() override {}
    void DailyCheck() override { ++checks; }
    bool IsLoaded() const override { return true; }
    int checks = 0;
};

TEST_F(TimeRecordTest, AReturnOnTheSameDayOfTheYearOneOrMoreYearsLaterIsANewDay)
{
    DailyCheckCounter owner;
    RecordOwners::Register(RecordOwners::Stage::AfterTables, owner);
    for (const int years : {1, 4}) {
        SCOPED_TRACE(std::to_string(years) + " years on");
        // The owner is registered once for both rounds, so its count has to start again for each.
        owner.checks = 0;
        clock->Set(Engine::ToTicks({2027, 1, 2, 12, 0, 0}));
        TimerStorageData stored;
        stored.LastTicks = clock->NowTicks();
        // Stamp and day number describe the same moment. After the jump the day number is still 2,
        // so only the full stamp tells that the date is another one.
        stored.LastDay = Engine::DayOfYearOf(stored.LastTicks);
        stored.TotalDays = 5;
        Store(stored);
        clock->Set(Engine::ToTicks({2027 + years, 1, 2, 12, 0, 0}));
        // This guards the premise: if the day numbers differed, the test would pass without
        // reaching the case it is for.
        ASSERT_EQ(Engine::Clock::DayOfYear(), stored.LastDay) << "the same day of the year";
        TimerManager::Init();
        // The first frame finds the new day; the second shows that it is counted only once.
        Frames(2, 0.25);
        EXPECT_EQ(TimerExecuter::Existing()->StorageData.TotalDays, 6);
        EXPECT_EQ(owner.checks, 1) << "the daily resets run";
    }
}

TEST_F(TimeRecordTest, AStayInTheBackgroundUntilTheSameDayOfTheYearAYearLaterIsANewDay)
{
    DailyCheckCounter owner;
    RecordOwners::Register(RecordOwners::Stage::AfterTables, owner);
    clock->Set(Engine::ToTicks({2027, 1, 2, 12, 0, 0}));
    TimerManager::Init();
    Frames(2, 0.25);
    const TimerStorageData& record = TimerExecuter::Existing()->StorageData;
    const int daysBefore = record.TotalDays;
    Engine::GameLoop::Instance().NotifySuspend();
    // The clock moves with no frame in between, as it does while a game is suspended.
    clock->Set(Engine::ToTicks({2028, 1, 2, 12, 0, 0}));
    Engine::GameLoop::Instance().Notify(Engine::GameLoop::Lifecycle::Resume);
    // By the next frame the stamp already reads 2028 and the day number has not changed. Neither
    // would then show that a year went by, so the resume must not lose the day change.
    ASSERT_EQ(record.LastTicks, clock->NowTicks()) << "the stay is counted at once";
    Frames(2, 0.25);
    EXPECT_EQ(record.TotalDays, daysBefore + 1);
    EXPECT_EQ(owner.checks, 1) << "the daily resets run";
}

TEST_F(TimeRecordTest, AClockOnceSetYearsAheadIsAClockErrorAndTheDaysChangeAgain)
{
    DailyCheckCounter owner;
    RecordOwners::Register(RecordOwners::Stage::AfterTables, owner);
    const Engine::Ticks real = Engine::ToTicks({2027, 1, 2, 23, 59, 0});
    // The session starts with the wrong clock, so the latest time the game has seen lies ten years
    // ahead.
    clock->Set(real + 10 * 365 * Engine::TicksPerDay);
    TimerManager::Init();
    Frames(2, 0.25);
    TimerExecuter::Existing()->SaveData();

    // Put right while playing: the game runs on the clock, not ten years ahead.
    clock->Set(real);
    Frames(2, 0.25);
    // After a small step back the game's clock waits for the device to catch up. Here that would
    // hold it for ten years without a day change, so it must come down to the device's time; two
    // frames add only 0.5 s.
    EXPECT_LT(Engine::Clock::Now() - real, Engine::TicksPerSecond);
    EXPECT_TRUE(log.Contains("taken as a clock error"));
    // Only the increase is checked, since the correction of the clock may itself have run a daily
    // check.
    const int before = owner.checks;
    // Two minutes on from shortly after 23:59 crosses midnight.
    clock->AdvanceSeconds(120);
    Frames(2, 0.25);
    EXPECT_EQ(owner.checks, before + 1) << "midnight changes the day";

    // The next start with the record of the years ahead: its stamp is damage, clamped to now.
    clock->Set(real + Engine::TicksPerDay);
    TimerStorageData ahead;
    ahead.LastTicks = real + 10 * 365 * Engine::TicksPerDay;
    // The day number fits the stamp, so the record agrees with itself and only its distance from
    // now gives it away.
    ahead.LastDay = Engine::DayOfYearOf(ahead.LastTicks);
    Store(ahead);
    TimerManager::Init();
    EXPECT_EQ(TimerManager::OfflineSeconds(), 0);
    Frames(1, 0.25);
    // The future stamp must not pull the game's clock forward again; one frame puts it 0.25 s past
    // the start.
    EXPECT_LT(Engine::Clock::Now() - (real + Engine::TicksPerDay), Engine::TicksPerSecond);
}

TEST_F(TimeRecordTest, TimeAwayRunsFromTheLatestTimeSeenNotFromASaveMadeWithTheClockBack)
{
    const Engine::Ticks latest = clock->NowTicks();
    TimerManager::Init();
    Frames(1, 0.25);
    // The clock goes back three days while playing; the game saves then quits.
    clock->AdvanceSeconds(-3 * 86400.0);
    // This is 7.5 s of play with the clock three days behind.
    Frames(30, 0.25);
    TimerExecuter::Existing()->SaveData();
    // The saved stamp must be no earlier than the latest time seen, although the device's clock
    // was days behind at the save.
    EXPECT_GE(StoredRecord()->LastTicks, latest);
    // Ten minutes later by the real clock, with the clock put right.
    clock->Set(latest + 600 * kSecond);
    TimerManager::Init();
    // A stamp taken from the clock set back would pay about three days, some 259,000 s, for a
    // break of ten minutes.
    EXPECT_LE(TimerManager::OfflineSeconds(), 600);
    // The margin of 10 s leaves room for the 7.75 s played in this session.
    EXPECT_GE(TimerManager::OfflineSeconds(), 590);
}

// Frames of 0.25 s in the interval of the record's periodic save.
constexpr int kIntervalFrames = static_cast<int>(TimerExecuter::SaveCoolDownSec * 4);

TEST_F(TimeRecordTest, TheRecordIsSavedOnceMoreThanItsIntervalOfPlayHasPassed)
{
    TimerManager::Init();
    Frames(kIntervalFrames, 0.25);  // exactly the interval: not yet
    EXPECT_FALSE(StoredRecord());
    // The save needs strictly more than the interval. At 5 s, 20 frames make exactly 5.00 s and
    // write nothing; the 21st makes 5.25 s and writes.
    Frames(1, 0.25);
    ASSERT_TRUE(StoredRecord());
    EXPECT_EQ(StoredRecord()->TotalTicks, (kIntervalFrames + 1) * kSecond / 4);
    EXPECT_EQ(StoredRecord()->LoginCount, 1);

    Frames(kIntervalFrames, 0.25);
    // The wait starts again from zero after a save. Had the surplus 0.25 s been carried over,
    // these 20 frames would already have reached 5.25 s and saved.
    EXPECT_EQ(StoredRecord()->TotalTicks, (kIntervalFrames + 1) * kSecond / 4)
        << "no save within the interval of the last";
    Frames(1, 0.25);
    EXPECT_EQ(StoredRecord()->TotalTicks, 2 * (kIntervalFrames + 1) * kSecond / 4);
    EXPECT_EQ(StoredRecord()->LastTicks, clock->NowTicks());
}

TEST_F(TimeRecordTest, QuittingOrGoingToTheBackgroundWritesTheLatestRecord)
{
    TimerManager::Init();
    Frames(3, 0.25);
    // Three frames are 0.75 s, far below the interval, so the record found after the suspension
    // can only come from it.
    EXPECT_FALSE(StoredRecord());
    Engine::GameLoop::Instance().NotifySuspend();
    ASSERT_TRUE(StoredRecord());
    // The whole record is compared, so the write holds the state of the last frame and not only
    // some of its fields.
    EXPECT_EQ(*StoredRecord(), TimerExecuter::Existing()->StorageData);
}

TEST_F(TimeRecordTest, EveryInitReloadsTheCurrentUsersRecordOnTheSameOneExecuter)
{
    TimerManager::Init();
    TimerExecuter* first = TimerExecuter::Existing();
    Frames(kIntervalFrames + 1, 0.25);  // saved: login 1
    TimerManager::Init();
    EXPECT_EQ(TimerExecuter::Existing(), first) << "one persistent executer";
    EXPECT_EQ(TimerManager::LoginCount(), 2);
    // A second Init must not add another root object to the persistent scene.
    EXPECT_EQ(Engine::SceneManager::PersistentScene().Roots().size(), 1u);

    // Another account: its own record, the executer's timers untouched.
    int fired = 0;
    // The timeout is set under the first account and has to survive the switch of user and the
    // reload below.
    TimerManager::AddTimeout([&] { ++fired; }, 1.0f);
    UserManager::SetServerUserId("10086");
    TimerStorageData other;
    other.LoginCount = 9;
    Store(other, "10086");
    TimerManager::Init();
    EXPECT_EQ(TimerManager::LoginCount(), 10);
    // These 5.25 s cover both the 1 s timeout and a periodic save for the new user.
    Frames(kIntervalFrames + 1, 0.25);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(StoredRecord("10086")->LoginCount, 10);
    // The second login of user1 was never saved, so its file still says 1. A 2 here would mean the
    // switch had written it, and a 10 that the new user's record went to the wrong folder.
    EXPECT_EQ(StoredRecord("user1")->LoginCount, 1) << "the first user's record is left alone";
}

TEST_F(TimeRecordTest, ClearDataDeletesTheStoredRecordAndTheNextPeriodicSaveWritesItAgain)
{
    TimerManager::Init();
    Frames(kIntervalFrames + 1, 0.25);
    ASSERT_TRUE(StoredRecord());
    // Only the file goes. The record in memory keeps its values and the play goes on counting.
    TimerManager::ClearData();
    EXPECT_FALSE(StoredRecord());
    Frames(kIntervalFrames + 1, 0.25);
    ASSERT_TRUE(StoredRecord());
    // The total covers all 42 frames, 10.5 s, including those before the clear.
    EXPECT_EQ(StoredRecord()->TotalTicks, 2 * (kIntervalFrames + 1) * kSecond / 4);
}

TEST_F(TimeRecordTest, TimersUsedBeforeTheFirstInitNeverWriteAnEmptyRecord)
{
    TimerStorageData stored;
    stored.LoginCount = 7;
    Store(stored);
    // Adding a timer brings the executer to life while its record is still the empty default, not
    // loaded from disk.
    TimerManager::AddTimeout([] {}, 0.1f);
    // The 7.5 s pass the save interval, so the periodic save comes due. The suspension and the
    // clearing that follow are the two other ways to a write, and each must leave the file alone
    // until a load.
    Frames(30, 0.25);
    Engine::GameLoop::Instance().NotifySuspend();
    TimerManager::ClearOfflineTicks();
    EXPECT_EQ(StoredRecord()->LoginCount, 7);
    // The 7 on disk has not been read, so memory still shows the default count.
    EXPECT_EQ(TimerManager::LoginCount(), 0);
}

}  // namespace
