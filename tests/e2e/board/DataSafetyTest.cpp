// Through the real game: a record that cannot be read is left as it was for
// the whole session and the player is told once; midnight passing in play
// resets the boosters' daily counts once and counts the new day's login; a
// clock moved back three days and forward again over a relogin resets no day.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "CatManager.h"
#include "GameLoop.h"
#include "GlobalParamManager.h"
#include "HostScreens.h"
#include "SdkManager.h"
#include "Strings.h"
#include "TaskEnums.h"
#include "TaskManager.h"
#include "TaskTableDataItem.h"
#include "harness/GameHarness.h"
#include "tablestore/TableManager.h"
#include "ui/UIManager.h"

using namespace Velkgame;
using namespace Velkgame::Records;
using namespace Velkgame::Core;
using namespace Velkgame::Tables;
using namespace Velkgame::Host;
using namespace Velkgame::Economy;

namespace {

bool HomeOpen() { return UIManager::IsUIOpen(UINameCode::HomeUI); }

// Creates the user's save folder before the game exists, so a test can plant records for the first
// load. The process id keeps parallel runs apart, and the removal clears what an earlier run with
// the same id left behind.
std::filesystem::path FreshDir(const std::string& name)
{
    const auto dir =
        std::filesystem::temp_directory_path() / ("catmerge-safety-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Save" / "user1");
    return dir;
}

TEST(DataSafetyTest, AnUnreadableRecordStaysAsItWasAllSessionAndThePlayerIsToldOnce)
{
    const auto dir = FreshDir("unreadable");
    const auto gold = dir / "Save" / "user1" / "Gold";
    // A named pipe takes the record's place: the path exists but is no regular file. A save that
    // replaced it would leave a regular file, which the check at the end can tell apart.
    ASSERT_EQ(::mkfifo(gold.c_str(), 0644), 0);
    // The temporary stream closes at the end of the statement, so the record is complete on disk
    // before the game boots.
    std::ofstream(dir / "Save" / "user1" / "Cat") << R"({"CatLevel":13,"CatteryLevel":2,"CatPool":{"1":1}})";

    Harness::GameHarness::Options options;
    options.dataDir = dir;
    Harness::GameHarness game(options);
    game.Boot();
    ASSERT_TRUE(game.StepUntil(HomeOpen));
    EXPECT_TRUE(
        game.StepUntil([&] { return game.FindText(Engine::Strings::Get(HostScreens::UnreadSaveTip)) != nullptr; }, 60));
    // Ten seconds of play, fish saved every few seconds, then the background.
    game.Step(600);
    // Comes before the checks so that anything written on suspend is covered by them too.
    Engine::GameLoop::Instance().NotifySuspend();

    EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(gold)));
    EXPECT_TRUE(game.Log().Contains("cannot read Save/***/Gold"));
    // Level 13 is the planted value; a board started afresh because of the neighbouring record
    // would not show it.
    EXPECT_EQ(nlohmann::json::parse(*game.ReadRecord("Cat"))["CatLevel"], 13) << "the readable board plays on";
    std::filesystem::remove_all(dir);
}

TEST(DataSafetyTest, MidnightInPlayResetsTheBoostersDailyCountsOnce)
{
    Harness::GameHarness::Options options;
    // One minute before midnight: the 61 seconds added later lead to 00:00:01 on the next day.
    options.startTicks = Engine::ToTicks({2026, 12, 22, 23, 59, 0});
    Harness::GameHarness game(options);
    game.Boot();
    ASSERT_TRUE(game.StepUntil(HomeOpen));
    Cat::CatManager& cats = Cat::CatManager::Instance();
    cats.StartAutoMerge();
    cats.StartMultipleOutput();
    const int perDay = GlobalParamManager::Instance().Automerge_Count_Day();
    ASSERT_EQ(cats.AutoMergeLeftNum(), perDay - 1);

    // Moves only the clock; the frames stepped next let the game notice the new day.
    game.Clock().AdvanceSeconds(61);
    game.Step(2);
    EXPECT_EQ(cats.AutoMergeLeftNum(), perDay) << "reset when midnight passed";
    EXPECT_EQ(cats.MultipleOutputLeftNum(), GlobalParamManager::Instance().Multiple_Count_Day());
    cats.StartAutoMerge();
    // A second of further frames gives a repeated reset the chance to show: it would lift the
    // count back to the full perDay.
    game.Step(60);
    EXPECT_EQ(cats.AutoMergeLeftNum(), perDay - 1) << "once: a use after midnight counts for the new day";
    // The stored board has the new day's count, so the next start keeps it.
    EXPECT_EQ(nlohmann::json::parse(*game.ReadRecord("Cat"))["AutoMergeNum"], 1);
}

TEST(DataSafetyTest, MidnightInPlayCountsTheNewDaysLoginOnce)
{
    Harness::GameHarness::Options options;
    options.startTicks = Engine::ToTicks({2026, 12, 22, 23, 59, 0});
    Harness::GameHarness game(options);
    game.Boot();
    ASSERT_TRUE(game.StepUntil(HomeOpen));
    TaskManager& tasks = TaskManager::Instance();
    const auto login = tasks.GetTaskTableDataItem(tasks.TaskIdsOf(TaskCondTypeEnum::D_Login).front());
    ASSERT_TRUE(login);
    // The login made while booting has already counted for the old day.
    ASSERT_EQ(tasks.GetTaskCounterNum(*login), 1);
    TaskManager::Instance().UpdateTaskCounterAccumulative(TaskCondTypeEnum::D_MergeCat, 2);

    game.Clock().AdvanceSeconds(61);
    game.Step(2);
    // A reset that forgot the login would read 0 here. As the value is 1 on both days, it is the
    // merge count below, falling from 2 to 0, that proves the reset took place.
    EXPECT_EQ(tasks.GetTaskCounterNum(*login), 1) << "the player is logged in on the new day";
    game.Step(60);
    EXPECT_EQ(tasks.GetTaskCounterNum(*login), 1) << "once a day";
    const auto stored = nlohmann::json::parse(*game.ReadRecord("Task"));
    EXPECT_EQ(stored["Dict"][std::to_string(login->Id)]["Num"], 1);
    // The other daily tasks start the new day at nothing.
    const auto merge = tasks.GetTaskTableDataItem(tasks.TaskIdsOf(TaskCondTypeEnum::D_MergeCat).front());
    ASSERT_TRUE(merge);
    EXPECT_EQ(tasks.GetTaskCounterNum(*merge), 0);
}

TEST(DataSafetyTest, AClockMovedBackAndForwardOverReloginsResetsNoDailyTask)
{
    Harness::GameHarness game;
    game.Boot();
    ASSERT_TRUE(game.StepUntil(HomeOpen));
    const int today = Engine::Clock::DayOfYear();
    TaskManager::Instance().UpdateTaskCounterAccumulative(TaskCondTypeEnum::D_MergeCat, 4);
    // Goes through the real login screen, so the records are used again under whatever time the
    // clock shows by then. A failed ASSERT inside leaves only this lambda, not the test.
    const auto relogin = [&game] {
        SdkManager::FakeLogout();
        ASSERT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::LoginUI); }));
        ASSERT_TRUE(game.ClickNode("LoginUI/todoPanel/userToggle"));
        ASSERT_TRUE(game.ClickNode("LoginUI/todoPanel/loginBtn"));
        ASSERT_TRUE(game.StepUntil(HomeOpen));
        game.Step(2);
    };
    game.Clock().AdvanceSeconds(-3 * 86400.0);
    relogin();
    // Undoes the three days and adds ten minutes, so the clock ends slightly later than it began.
    game.Clock().AdvanceSeconds(3 * 86400.0 + 600);
    relogin();

    const auto tasks = nlohmann::json::parse(*game.ReadRecord("Task"));
    for (const auto& [id, entry] : tasks["Dict"].items()) {
        const int day = entry["DayOfYear"].get<int>();
        // A task reset while the clock was back would carry an earlier day. One reset again on the
        // way forward would carry today's, which only the merge counts below can reveal.
        EXPECT_TRUE(day == 0 || day == today) << "task " << id << " restarted on day " << day;
    }
    // The day's merges counted before the clock moved are still counted.
    int mergeTasks = 0;
    for (const auto& row : TableManager::GetTableDict<TaskTableDataItem>()) {
        if (row->CondType != static_cast<int>(TaskCondTypeEnum::D_MergeCat)) continue;
        ++mergeTasks;
        // The count stops at the task's target: after 4 merges a target of 3 holds 3, and a target
        // of 10 holds 4.
        EXPECT_EQ(tasks["Dict"][std::to_string(row->Id)]["Num"].get<int>(), std::min(4, row->CondValue)) << row->Id;
    }
    // Without a matching row the loop would check nothing and still pass.
    EXPECT_GT(mergeTasks, 0);
}

}  // namespace
