// Game tasks: counting, chains, the daily reset by day of year, submitting,
// the task screen's order, jumps and reloading after a log-out.
#include <gtest/gtest.h>

#include <vector>

#include "CatManager.h"
#include "CatTableDataItem.h"
#include "CatteryTableDataItem.h"
#include "EconomyFixture.h"
#include "TaskManager.h"
#include "TransTableDataItem.h"
#include "events/CoreEvents.h"
#include "tablestore/TableManager.h"

namespace EconomyTest {
namespace {

using namespace Velkgame::Records;
using namespace Velkgame::Core;
using namespace Velkgame::Economy;
using Cond = TaskCondTypeEnum;
using State = TaskStateEnum;

constexpr int Daily = 1;
constexpr int Achievement = 2;

TaskTableDataItem Row(int id, int type, Cond cond, int target, int preId = 0)
{
    TaskTableDataItem row;
    row.Id = id;
    row.TaskType = type;
    row.CondType = static_cast<int>(cond);
    row.CondValue = target;
    row.PreId = preId;
    row.AwardType = 1;
    row.AwardNum = 10;
    return row;
}

// Gives the tests a common table of eight tasks: two daily ones, a merge chain from 10, a
// cat-level chain from 20, and row 30, which hangs on 10 but counts another condition. Tests that
// need a different shape replace the table.
class TaskManagerTest : public EconomyFixture {
protected:
    void SetUp() override
    {
        EconomyFixture::SetUp();
        TableManager::CacheTable<TaskTableDataItem>({
            Row(1, Daily, Cond::D_MergeCat, 3), Row(2, Daily, Cond::D_Login, 1),
            Row(10, Achievement, Cond::L_MergeCat, 10), Row(11, Achievement, Cond::L_MergeCat, 50, 10),
            Row(12, Achievement, Cond::L_MergeCat, 80, 10),  // same pre-task: never started by it
            Row(20, Achievement, Cond::L_T_CatLevel, 5), Row(21, Achievement, Cond::L_T_CatLevel, 8, 20),
            Row(30, Achievement, Cond::L_BuyCat, 5, 10),  // chain of another condition
        });
    }

    // The board the reference tasks read: cats of levels 1, 6 and 9, loaded
    // from a record at cat level `catLevel`. The board model refreshes no
    // task itself (its play rules do), so a test sees what the task manager
    // copies by itself.
    void LoadBoard(int catLevel)
    {
        std::vector<CatTableDataItem> cats;
        for (int level : {1, 6, 9}) {
            // The reference is good only until the next emplace_back may move the vector's items,
            // so each cat is filled in before the loop goes on.
            CatTableDataItem& cat = cats.emplace_back();
            cat.Id = level;
            cat.Lv = level;
            cat.CatType = 1;
        }
        TableManager::CacheTable<CatTableDataItem>(std::move(cats));
        CatteryTableDataItem cattery;
        cattery.Id = 1;
        cattery.Level = 1;
        TableManager::CacheTable<CatteryTableDataItem>({cattery});
        TableManager::CacheTable<TransTableDataItem>({});
        // Cat ids equal their levels, so catLevel has to be 1, 6 or 9 for the record to point at
        // an existing row.
        WriteRecord("Cat", {{"CatLevel", catLevel}, {"DisplayCatId", catLevel}});
        Board().LoadData();
    }

    static TaskManager& Tasks() { return TaskManager::Instance(); }
    // Sends separate events of 1 rather than one event of `times`, so a count passes through its
    // target step by step.
    void Count(Cond cond, int times = 1)
    {
        for (int i = 0; i < times; ++i) Tasks().UpdateTaskCounterAccumulative(cond, 1);
    }
    // Dereferences the row without a check, so the id must be in the cached table.
    int Num(int id) const { return Tasks().GetTaskCounterNum(*Tasks().GetTaskTableDataItem(id)); }

    static Velkgame::Cat::CatManager& Board() { return Velkgame::Cat::CatManager::Instance(); }
};

TEST_F(TaskManagerTest, DailyTaskWaitsAtItsTargetAndKeepsCounting)
{
    Tasks().LoadData();
    EXPECT_EQ(Tasks().GetTaskState(1), State::Doing);
    Count(Cond::D_MergeCat, 3);
    EXPECT_EQ(Tasks().GetTaskState(1), State::Wait);
    Count(Cond::D_MergeCat);
    // Reaching the target does not freeze the counter: the fourth event takes it to 4 of 3, and
    // the state stays Wait.
    EXPECT_EQ(Num(1), 4);
    EXPECT_EQ(Tasks().GetTaskState(1), State::Wait);
    EXPECT_TRUE(Tasks().HasTaskWaitForSubmit());
    EXPECT_TRUE(Tasks().HasTaskWaitForSubmit(Daily));
    EXPECT_FALSE(Tasks().HasTaskWaitForSubmit(Achievement));
}

TEST_F(TaskManagerTest, ChainCarriesThePreTasksCountAndStartsOnlyTheFirstFollowUp)
{
    Tasks().LoadData();
    EXPECT_EQ(Tasks().GetTaskState(11), State::Todo);
    // Twelve events take task 10 past its target of 10, while 11 and 12 count the same condition
    // although they have not started.
    Count(Cond::L_MergeCat, 12);
    EXPECT_EQ(Num(11), 12);  // counted while Todo
    EXPECT_EQ(Tasks().GetTaskState(11), State::Todo);
    ASSERT_EQ(Tasks().GetTaskState(10), State::Wait);

    Count(Cond::L_MergeCat, 3);  // A at 15, B at 15 on its own
    Tasks().SubmitTask(10);
    EXPECT_EQ(Tasks().GetTaskState(10), State::Done);
    EXPECT_EQ(Tasks().GetTaskState(11), State::Doing);
    // 15 and not 30: the follow-up takes over the pre-task's count instead of adding it to the 15
    // it had counted itself.
    EXPECT_EQ(Num(11), 15);
    EXPECT_EQ(Tasks().GetTaskState(12), State::Todo);
    EXPECT_EQ(Tasks().GetTaskState(30), State::Todo);
}

TEST_F(TaskManagerTest, ChainedTaskEntersAtWaitWhenTheCarriedCountMeetsItsTarget)
{
    TableManager::CacheTable<TaskTableDataItem>(
        {Row(10, Achievement, Cond::L_MergeCat, 10), Row(11, Achievement, Cond::L_MergeCat, 20, 10)});
    Tasks().LoadData();
    Count(Cond::L_MergeCat, 25);
    Tasks().SubmitTask(10);
    EXPECT_EQ(Tasks().GetTaskState(11), State::Wait);
    EXPECT_EQ(Num(11), 25);
}

TEST_F(TaskManagerTest, BrokenChainIsLoggedAndLeftWaiting)
{
    // With no merge row behind task 10, row 30 is its first follow-up, so the submit meets the
    // change of condition and logs it instead of starting the task.
    TableManager::CacheTable<TaskTableDataItem>(
        {Row(10, Achievement, Cond::L_MergeCat, 1), Row(30, Achievement, Cond::L_BuyCat, 5, 10)});
    Tasks().LoadData();
    Count(Cond::L_MergeCat);
    Tasks().SubmitTask(10);
    EXPECT_EQ(Tasks().GetTaskState(30), State::Todo);
    EXPECT_TRUE(_log->Contains("ZZ[TaskManager]: 出现任务线前后类型不一致的情况"));
}

TEST_F(TaskManagerTest, SubmitOnlyAcceptsWaitingTasks)
{
    Tasks().LoadData();
    EventCounter<GameTaskUpdateEvent> events;
    for (int id : {1, 11, 999}) {
        Tasks().SubmitTask(id);
        EXPECT_TRUE(_log->Contains("ZZ[TaskManager]: 任务没有完成,无法提交. taskId=" + std::to_string(id)));
    }
    // The counter was created after LoadData, so zero means that the three refused submits
    // published nothing.
    EXPECT_EQ(events.Count(), 0);
    EXPECT_EQ(Tasks().GetTaskState(1), State::Doing);

    Count(Cond::D_MergeCat, 3);
    Tasks().SubmitTask(1);
    EXPECT_EQ(Tasks().GetTaskState(1), State::Done);
    Tasks().SubmitTask(1);  // a second submit is refused
    EXPECT_EQ(Tasks().GetTaskState(1), State::Done);
    // The record stores the state as a number; Done is 3.
    EXPECT_EQ((*ReadRecord("Task"))["Dict"]["1"]["State"], 3);
}

TEST_F(TaskManagerTest, ReferenceTaskAlreadyMetAtFirstLoadWaits)
{
    // The board has to be loaded first, because the task manager copies the cat level during its
    // own load: 6 meets task 20's target of 5 at once.
    LoadBoard(6);
    Tasks().LoadData();
    EXPECT_EQ(Tasks().GetTaskState(20), State::Wait);
    EXPECT_EQ(Num(20), 6);
    EXPECT_EQ((*ReadRecord("Task"))["Dict"]["20"]["Num"], 6);

    ASSERT_TRUE(Board().TryLevelup(9));
    EXPECT_EQ(Board().CatLevel(), 9) << "the live level rose; the stored count stays until a refresh";
    // For a level condition the count is a copy of the board's value, so adding 1 is ignored and
    // the stored 6 does not become 7.
    Tasks().UpdateTaskCounterAccumulative(Cond::L_T_CatLevel, 1);  // not an accumulative condition
    EXPECT_EQ((*ReadRecord("Task"))["Dict"]["20"]["Num"], 6);
    Tasks().SubmitTask(20);
    // The chain carries the pre-task's stored 6, below the target 8; the
    // next refresh copies the live level in.
    EXPECT_EQ(Tasks().GetTaskState(21), State::Doing);
    // The refresh copies the live level 9 over the carried 6, which meets the target of 8.
    Tasks().CheckReferenceTaskCounter();
    EXPECT_EQ(Tasks().GetTaskState(21), State::Wait);
}

TEST_F(TaskManagerTest, DailyTasksResetOnEveryNewDateAlsoAcrossAYearAndExactlyAYearLater)
{
    SetNow(2026, 4, 10, 9);  // day 100
    Tasks().LoadData();
    Count(Cond::D_MergeCat, 3);
    Count(Cond::L_MergeCat, 2);
    ASSERT_EQ(Tasks().GetTaskState(1), State::Wait);

    // A reload late on the same date must not reset anything.
    SetNow(2026, 4, 10, 23, 59);
    Tasks().LoadData();
    EXPECT_EQ(Tasks().GetTaskState(1), State::Wait);

    // Comparing the day of the year alone would see 100 against 100 and leave the finished task as
    // it was.
    SetNow(2027, 4, 10, 9);  // day 100 of the next year: another date all the same
    Tasks().LoadData();
    EXPECT_EQ(Tasks().GetTaskState(1), State::Doing);
    EXPECT_EQ(Num(1), 0);
    EXPECT_EQ((*ReadRecord("Task"))["Dict"]["1"]["DayOfYear"], 100) << "the stored day keeps its meaning";

    // Across the year's end.
    SetNow(2027, 12, 31, 23, 0);
    Tasks().LoadData();
    Count(Cond::D_MergeCat, 3);
    ASSERT_EQ(Tasks().GetTaskState(1), State::Wait);
    // Only an hour has passed and the day number falls from 365 to 1, so neither elapsed time nor
    // a growing day number can decide the reset.
    SetNow(2028, 1, 1, 0, 0);
    Tasks().LoadData();
    EXPECT_EQ(Tasks().GetTaskState(1), State::Doing);
    EXPECT_EQ(Num(1), 0);
    EXPECT_EQ(Num(10), 2);  // achievements are never reset
    EXPECT_EQ((*ReadRecord("Task"))["Dict"]["1"]["DayOfYear"], 1);
}

TEST_F(TaskManagerTest, AnEntryWithoutItsWholeDateGetsOneFromTheTimerRecordAndResetsOnTheNextDate)
{
    // Written before entries kept their date: day 166 (June 15 in 2026 and
    // 2027), claimed; the last frame the game stored was that evening.
    const Engine::Ticks lastFrame = Engine::ToTicks({2026, 6, 15, 20, 0, 0});
    // Each case loads the same old entry at another time. With the timer record, the date of its
    // last frame tells June 15, 2026 from the same day a year later.
    const struct {
        const char* when;
        bool timerRecord;
        Engine::LocalDateTime now;
        State state;
    } cases[] = {
        {"the same day", true, {2026, 6, 15, 22, 0, 0}, State::Wait},
        {"the next day", true, {2026, 6, 16, 9, 0, 0}, State::Doing},
        {"exactly a year later", true, {2027, 6, 15, 9, 0, 0}, State::Doing},
        {"the same day, no timer record", false, {2026, 6, 15, 22, 0, 0}, State::Wait},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        // Clears what the case before has written; otherwise the last case would still find a
        // timer record.
        std::filesystem::remove_all(_dataDir / "Save");
        // The entry has no "Day" field; state 2 is Wait, with 3 of 3 counted.
        WriteRecord("Task", {{"Dict", {{"1", {{"Num", 3}, {"State", 2}, {"DayOfYear", 166}}}}}});
        if (c.timerRecord) WriteRecord("TimerStorageData", {{"LastTicks", lastFrame}, {"LastDay", 166}});
        // Passing the hour is enough, since every case has zero minutes and seconds.
        SetNow(c.now.year, c.now.month, c.now.day, c.now.hour);
        Tasks().LoadData();
        EXPECT_EQ(Tasks().GetTaskState(1), c.state);
        // The day it was claimed, or the new day it started on.
        const Engine::Ticks day = c.state == State::Wait ? lastFrame : Engine::ToTicks(c.now);
        // The integer division drops the time of day. 20:00 and 22:00 on June 15 give the same
        // number, so the case without a timer record can share this expectation.
        EXPECT_EQ((*ReadRecord("Task"))["Dict"]["1"]["Day"], day / Engine::TicksPerDay) << "its date is written";
    }
}

TEST_F(TaskManagerTest, ReloadAfterLogoutCountsEachEventOnce)
{
    Tasks().LoadData();
    // The lists of tasks by condition have to be rebuilt, not extended. With 10, 11 and 12 listed
    // twice, a single merge would count as 2.
    Tasks().LoadData();  // the second log-in of the same process
    EXPECT_EQ(Tasks().TaskIdsOf(Cond::L_MergeCat), (std::vector<int>{10, 11, 12}));
    Count(Cond::L_MergeCat);
    EXPECT_EQ(Num(10), 1);
    EXPECT_EQ((*ReadRecord("Task"))["Dict"]["10"]["Num"], 1);
}

TEST_F(TaskManagerTest, ListPutsWaitingThenDoingThenDoneAndNeverTodo)
{
    // The rows are deliberately out of id order, so a list that merely followed the table would
    // come out differently.
    TableManager::CacheTable<TaskTableDataItem>({
        Row(5, Achievement, Cond::L_SellCat, 1),
        Row(3, Achievement, Cond::L_BuyCat, 1),
        Row(4, Achievement, Cond::L_MergeCat, 9),
        Row(2, Achievement, Cond::L_BuyCat, 9),
        Row(1, Achievement, Cond::L_MergeCat, 1),
        Row(6, Achievement, Cond::L_WildCat, 1, 1),  // Todo until 1 is submitted
        Row(7, Daily, Cond::D_BuyCat, 1),
    });
    Tasks().LoadData();
    // One purchase counts for both tasks of that condition: task 3 is at 1 of 1 and waits, task 2
    // is at 1 of 9 and goes on.
    Count(Cond::L_BuyCat);
    Count(Cond::L_SellCat);
    Count(Cond::L_MergeCat);
    Tasks().SubmitTask(5);  // 3 and 1 wait, 5 done, 4 and 2 doing, 6 todo (broken chain)
    EXPECT_EQ(Tasks().GetTaskIdList(TaskMainTypeEnum::Game_Achievement), (std::vector<int>{1, 3, 2, 4, 5}));
    EXPECT_EQ(Tasks().GetTaskIdList(TaskMainTypeEnum::Game_Daily), (std::vector<int>{7}));
    // A type without game tasks gives an empty list, not an error.
    EXPECT_TRUE(Tasks().GetTaskIdList(TaskMainTypeEnum::TLB_Sign).empty());
}

TEST_F(TaskManagerTest, JumpTargetsAndWhichKeepTheTaskScreenOpen)
{
    struct Case {
        Cond cond;
        TaskJumpTarget target;
    };
    // The daily and the lifetime form of a condition lead to the same place; conditions without a
    // screen of their own map to None.
    const Case cases[] = {
        {Cond::D_AutoMerge, TaskJumpTarget::AutoMergePanel},
        {Cond::L_AutoMerge, TaskJumpTarget::AutoMergePanel},
        {Cond::D_MultiplyOutput, TaskJumpTarget::MultipleOutputPanel},
        {Cond::L_MultipleOutput, TaskJumpTarget::MultipleOutputPanel},
        {Cond::D_LuckyWheel, TaskJumpTarget::LuckyWheelUI},
        {Cond::L_LuckyWheel, TaskJumpTarget::LuckyWheelUI},
        {Cond::D_CashLottery, TaskJumpTarget::CashLotteryUI},
        {Cond::L_CashLottery, TaskJumpTarget::CashLotteryUI},
        {Cond::D_VideoNum, TaskJumpTarget::NormalVideo},
        {Cond::L_VideoNum, TaskJumpTarget::NormalVideo},
        {Cond::D_MergeCat, TaskJumpTarget::None},
        {Cond::L_T_CatLevel, TaskJumpTarget::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TaskManager::JumpTargetOf(c.cond), c.target) << static_cast<int>(c.cond);
    }

    TableManager::CacheTable<TaskTableDataItem>(
        {Row(1, Daily, Cond::D_VideoNum, 1), Row(2, Daily, Cond::D_MergeCat, 1)});
    Tasks().LoadData();
    // The video of a video-count task is requested at its location.
    Tasks().JumpDoing(1);
    EXPECT_TRUE(_log->Contains("普通-游戏任务页"));
    Tasks().JumpDoing(2);
    EXPECT_TRUE(_log->Contains("ZZ[TaskManager]: JumpDoing; 余下的都是无需跳转的"));
}

TEST_F(TaskManagerTest, StoredRecordKeepsItsShapeAndLoadsBack)
{
    // Day 166 is the current date, so the load keeps the 2; one more merge makes 3 of 3 and turns
    // state 1 (Doing) into 2 (Wait).
    WriteRecord("Task", {{"Dict", {{"1", {{"Num", 2}, {"State", 1}, {"DayOfYear", 166}}}}},
                         {"History", nlohmann::json::object()}});
    Tasks().LoadData();  // 2026-06-15 is day 166
    EXPECT_EQ(Num(1), 2);
    Count(Cond::D_MergeCat);
    const nlohmann::json stored = *ReadRecord("Task");
    // An entry written before its date was kept is given the date of its day.
    const std::int64_t june15 = Engine::ToTicks({2026, 6, 15, 0, 0, 0}) / Engine::TicksPerDay;
    EXPECT_EQ(stored["Dict"]["1"], (nlohmann::json{{"Num", 3}, {"State", 2}, {"DayOfYear", 166}, {"Day", june15}}));
    EXPECT_TRUE(stored["History"].is_object());
    // The record came with one entry; loading adds one for each of the other seven rows of the
    // table.
    EXPECT_EQ(stored["Dict"].size(), 8u);
}

}  // namespace
}  // namespace EconomyTest
