// The game-task screen on the real game: its two tabs and their red dots,
// the order of the list, a task that reaches its target while the screen is
// open, the texts of a cell, and claims that pay fish or open the task red
// packet, each paid once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CatManager.h"
#include "ClientDataManager.h"
#include "FishManager.h"
#include "GameObject.h"
#include "GoldUtils.h"
#include "TaskManager.h"
#include "cat/RpAwardUI.h"
#include "harness/HomeHelpers.h"
#include "task/GameTaskUI.h"
#include "widgets/ScrollList.h"
#include "widgets/Text.h"

namespace {

using namespace Velkgame::Core;
using namespace Velkgame::Economy;
using namespace Velkgame::Screens;

// The ids name rows of the task table, and the expected texts and amounts below follow from those
// rows: a target of 20 gives "7/20", and the x2 doubles the price in the reward. A changed row
// needs its expectations changed with it.
constexpr int LoginTask = 101;       // daily, red points, target 1
constexpr int BuyTask = 104;         // daily, fish x2, target 20
constexpr int BuyAchievement = 201;  // achievement, fish x3, target 50

// Each test gets its own fixture object, so each one boots a game of its own and sets up the
// counters it needs instead of relying on a test run before it.
class GameTaskScreenTest : public ::testing::Test {
protected:
    void SetUp() override { Harness::BootToHome(_game); }

    // Asks for the screen and then lets the harness wait for it. Callers assert the result before
    // use, because the rows and cells are reached through this pointer.
    GameTaskUI* Open()
    {
        UIManager::OpenUI(UINameCode::GameTaskUI);
        return Harness::WaitForScreen<GameTaskUI>(_game, UINameCode::GameTaskUI);
    }

    // Reads the data rows and not the cells, so tasks scrolled out of view are included, in list
    // order.
    static std::vector<int> ShownIds(const GameTaskUI& ui)
    {
        std::vector<int> ids;
        for (const auto& row : ui.ItemDatas()) ids.push_back(row->Id);
        return ids;
    }

    // The cell of a task among the visible cells, or null.
    static GameTaskScrollViewCell* CellOf(const GameTaskUI& ui, int taskId)
    {
        // The count covers the whole list while cells exist for rows in view, so CellAt can give
        // null and is tested before TaskId is read. A null result therefore means "not in view" as
        // well as "not listed".
        for (int i = 0; i < ui.ScrollView()->ItemCount(); ++i) {
            GameTaskScrollViewCell* cell = ui.ScrollView()->CellAt(i);
            if (cell && cell->TaskId() == taskId) return cell;
        }
        return nullptr;
    }

    // A missing node or text component gives "<missing>", so a wrong path fails the comparison
    // with a readable value instead of a null dereference, and stays distinct from a label that is
    // really empty.
    static std::string Label(const GameTaskScrollViewCell& cell, const char* path)
    {
        Engine::GameObject* node = cell.gameObject()->Find(path);
        auto* text = node ? node->GetComponent<Engine::UI::Text>() : nullptr;
        return text ? text->text() : "<missing>";
    }

    // Looks at the node's own active flag, not at its parents'. A node that does not exist counts
    // as not shown.
    static bool Shown(const GameTaskScrollViewCell& cell, const char* path)
    {
        Engine::GameObject* node = cell.gameObject()->Find(path);
        return node && node->ActiveSelf();
    }

    // The same rule for a path from the scene's root, used for the parts of the screen outside the
    // cells, such as the tabs' red dots.
    bool ShownNode(const char* path) const
    {
        Engine::GameObject* node = _game.FindNode(path);
        return node && node->ActiveSelf();
    }

    Harness::GameHarness _game;
};

TEST_F(GameTaskScreenTest, TabsSwitchListsAndShowTheirRedDots)
{
    GameTaskUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->DisplayType(), TaskMainTypeEnum::Game_Daily);
    // The login of this start made the login task waiting: it leads the list.
    ASSERT_FALSE(ui->ItemDatas().empty());
    EXPECT_EQ(ui->ItemDatas().front()->Id, LoginTask);
    EXPECT_TRUE(ShownNode("GameTaskUI/panel/tabs/dailyTab/RedPoint"));
    EXPECT_FALSE(ShownNode("GameTaskUI/panel/tabs/achievementTab/RedPoint"));
    EXPECT_TRUE(ShownNode("GameTaskUI/panel/tabs/dailyTab/on"));

    ASSERT_TRUE(_game.ClickNode("GameTaskUI/panel/tabs/achievementTab"));
    EXPECT_EQ(ui->DisplayType(), TaskMainTypeEnum::Game_Achievement);
    // The tab filters the rows by their type, and 2 is the type of the achievement rows.
    for (const auto& row : ui->ItemDatas()) EXPECT_EQ(row->TaskType, 2) << row->Id;
    EXPECT_TRUE(ShownNode("GameTaskUI/panel/tabs/achievementTab/on"));
    EXPECT_FALSE(ShownNode("GameTaskUI/panel/tabs/dailyTab/on"));
    // Chained tasks not yet started are not listed.
    const std::vector<int> achievements = ShownIds(*ui);
    EXPECT_EQ(std::count(achievements.begin(), achievements.end(), 202), 0);

    // The two label components are kept across the next tab click, so the same objects are
    // compared before and after it.
    auto* dailyLabel = _game.FindNode("GameTaskUI/panel/tabs/dailyTab/label")->GetComponent<Engine::UI::Text>();
    auto* achievementLabel =
        _game.FindNode("GameTaskUI/panel/tabs/achievementTab/label")->GetComponent<Engine::UI::Text>();
    EXPECT_NE(dailyLabel->style.color, achievementLabel->style.color);
    // Copied by value while the achievement tab is selected: the click below recolours that label,
    // and the daily label must then take on this very colour. Comparing the labels with each other
    // keeps the test free of fixed colour values.
    const Engine::Color selected = achievementLabel->style.color;

    ASSERT_TRUE(_game.ClickNode("GameTaskUI/panel/tabs/dailyTab"));
    EXPECT_EQ(ui->DisplayType(), TaskMainTypeEnum::Game_Daily);
    EXPECT_EQ(ui->ItemDatas().front()->Id, LoginTask);
    EXPECT_EQ(dailyLabel->style.color, selected);
}

TEST_F(GameTaskScreenTest, ATaskReachingItsTargetMovesToTheTopWithTargetOverTarget)
{
    GameTaskUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(_game.ClickNode("GameTaskUI/panel/tabs/achievementTab"));
    // 57 passes the target of 50 on purpose, so one update shows both the completion and the
    // progress text being capped at the target.
    TaskManager::Instance().UpdateTaskCounterAccumulative(TaskCondTypeEnum::L_BuyCat, 57);
    _game.Step();
    ASSERT_FALSE(ui->ItemDatas().empty());
    EXPECT_EQ(ui->ItemDatas().front()->Id, BuyAchievement);
    EXPECT_TRUE(ShownNode("GameTaskUI/panel/tabs/achievementTab/RedPoint"));
    // Looked up after the frame, since the finished task has moved to the front and the rows have
    // changed places.
    GameTaskScrollViewCell* cell = CellOf(*ui, BuyAchievement);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Label(*cell, "progressTxt"), "50/50") << "the counter (57) is above the target";
    EXPECT_TRUE(Shown(*cell, "waitBtn"));
    EXPECT_TRUE(Shown(*cell, "waitBg"));
    EXPECT_FALSE(Shown(*cell, "doingBtn"));
    // Sprite 0 stands beside a fish reward; the login task's red points use sprite 1 in the next
    // test.
    EXPECT_EQ(Label(*cell, "iconTxt"), "<sprite=0>");
}

TEST_F(GameTaskScreenTest, CellTextsOfADoingTask)
{
    GameTaskUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    // 7 of 20 leaves the task in progress, so the cell must show its doing button and background
    // and neither the waiting button nor the done mask.
    TaskManager::Instance().UpdateTaskCounterAccumulative(TaskCondTypeEnum::D_BuyCat, 7);
    _game.Step();
    GameTaskScrollViewCell* cell = CellOf(*ui, BuyTask);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Label(*cell, "desTxt"), "购买20只猫咪");
    EXPECT_EQ(Label(*cell, "progressTxt"), "7/20");
    EXPECT_TRUE(Shown(*cell, "doingBtn"));
    EXPECT_TRUE(Shown(*cell, "doingBg"));
    EXPECT_FALSE(Shown(*cell, "waitBtn"));
    EXPECT_FALSE(Shown(*cell, "doneMask"));
    // The reward is twice the price of the waiting cat, worked out here from the running game and
    // shortened by the game's own formatter, so the expectation follows the price instead of
    // fixing a number.
    const std::string fish = "+" + Velkgame::Cat::GoldUtils::ConvertNumAbbreviation(
                                       Velkgame::Cat::CatManager::Instance().WaitingCatPrice() * 2);
    EXPECT_EQ(Label(*cell, "moneyTxt"), fish);
    GameTaskScrollViewCell* login = CellOf(*ui, LoginTask);
    ASSERT_NE(login, nullptr);
    // Red points are a fixed amount, unlike the fish reward: the same 100 that the popup offers
    // and pays in the claim test below.
    EXPECT_EQ(Label(*login, "moneyTxt"), "+100");
    EXPECT_EQ(Label(*login, "iconTxt"), "<sprite=1>");
}

TEST_F(GameTaskScreenTest, AFishClaimPaysTheNextCatsPriceOnceAndStoresTaskAndFishTogether)
{
    GameTaskUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    // Exactly the target: reaching 20 is enough to make the task claimable.
    TaskManager::Instance().UpdateTaskCounterAccumulative(TaskCondTypeEnum::D_BuyCat, 20);
    _game.Step();
    GameTaskScrollViewCell* cell = CellOf(*ui, BuyTask);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(Shown(*cell, "waitBtn"));

    auto& fish = Velkgame::Cat::FishManager::Instance();
    const double before = fish.FishNum();
    // Read before the claim, together with the balance, so the expected sum rests on the state the
    // claim starts from.
    const double reward = Velkgame::Cat::CatManager::Instance().WaitingCatPrice() * 2;
    // Two presses inside one frame.
    cell->OnButtonClickEvent(GameTaskScrollViewCell::Claim);
    // No frame runs between the presses, so the first one must already have moved the task to done
    // by the time the second is handled; a state changed a frame later would pay twice.
    cell->OnButtonClickEvent(GameTaskScrollViewCell::Claim);
    EXPECT_DOUBLE_EQ(fish.FishNum(), before + reward);
    EXPECT_EQ(TaskManager::Instance().GetTaskState(BuyTask), TaskStateEnum::Done);

    // Both records hold the claim on disk, as a restart would read them.
    const auto task = nlohmann::json::parse(*_game.ReadRecord("Task"));
    EXPECT_EQ(task["Dict"][std::to_string(BuyTask)]["State"], static_cast<int>(TaskStateEnum::Done));
    const auto gold = nlohmann::json::parse(*_game.ReadRecord("Gold"));
    EXPECT_DOUBLE_EQ(gold["Num"].get<double>(), before + reward);

    _game.Step(2);
    EXPECT_EQ(ui->ItemDatas().back()->Id, BuyTask) << "done tasks go last";
    // The done task is at the end of the list: bring it into view.
    auto* list = _game.FindNode("GameTaskUI/panel/list")->GetComponent<Engine::UI::ScrollList>();
    list->JumpTo(list->ItemCount() - 1);
    _game.Step();
    // The earlier pointer belongs to the list as it was before the reorder and the jump, so the
    // cell is looked up again.
    cell = CellOf(*ui, BuyTask);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(Shown(*cell, "doneMask"));
    EXPECT_TRUE(Shown(*cell, "doneBtn"));
    EXPECT_EQ(Label(*cell, "progressTxt"), "20/20");
}

TEST_F(GameTaskScreenTest, ARedPacketClaimPaysOnlyWhenThePopupIsAccepted)
{
    GameTaskUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    GameTaskScrollViewCell* cell = CellOf(*ui, LoginTask);
    ASSERT_NE(cell, nullptr);
    auto& currency = ClientDataManager::CurrencyManager();
    const float before = currency.RedPoint();
    cell->OnButtonClickEvent(GameTaskScrollViewCell::Claim);
    auto* popup = Harness::WaitForScreen<Velkgame::Screens::RpAwardUI>(_game, UINameCode::RpAwardUI);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->AwardNum(), 100);
    // Opening the popup neither pays nor finishes the task. The task stays claimable until the
    // popup's button is pressed, so the reward is not used up merely by showing it.
    EXPECT_FLOAT_EQ(currency.RedPoint(), before);
    EXPECT_EQ(TaskManager::Instance().GetTaskState(LoginTask), TaskStateEnum::Wait);

    ASSERT_TRUE(_game.ClickNode("RpAwardUI/panel/videoBtn"));
    EXPECT_FLOAT_EQ(currency.RedPoint(), before + 100);
    EXPECT_EQ(TaskManager::Instance().GetTaskState(LoginTask), TaskStateEnum::Done);
    // A late press on the old cell finds the task done: no second popup, no second payment.
    cell->OnButtonClickEvent(GameTaskScrollViewCell::Claim);
    // A few frames give a wrongly requested popup time to appear before its absence is checked.
    _game.Step(5);
    EXPECT_FALSE(UIManager::IsUIOpen(UINameCode::RpAwardUI));
    EXPECT_FLOAT_EQ(currency.RedPoint(), before + 100);
    // The login task was the one waiting on the daily tab, so claiming it puts the dot out.
    EXPECT_FALSE(ShownNode("GameTaskUI/panel/tabs/dailyTab/RedPoint"));
}

TEST_F(GameTaskScreenTest, AVideoTaskJumpKeepsTheScreenAndOthersCloseIt)
{
    GameTaskUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    GameTaskScrollViewCell* video = CellOf(*ui, 103);
    ASSERT_NE(video, nullptr);
    video->OnButtonClickEvent(GameTaskScrollViewCell::Jump);
    _game.Step(3);
    EXPECT_TRUE(UIManager::IsUIOpen(UINameCode::GameTaskUI));
    // The jump on the video task counts as progress by itself: one press brings its counter to 1
    // while the screen stays open.
    EXPECT_EQ(TaskManager::Instance().GetTaskCounterNum(*TaskManager::Instance().GetTaskTableDataItem(103)), 1);

    ui = UIManager::GetUI<GameTaskUI>(UINameCode::GameTaskUI);
    GameTaskScrollViewCell* buy = CellOf(*ui, BuyTask);
    ASSERT_NE(buy, nullptr);
    buy->OnButtonClickEvent(GameTaskScrollViewCell::Jump);
    _game.Step(3);
    // GetUI must give null here: the jump to another kind of task leaves no screen instance
    // behind, so the earlier ui and cell pointers must not be used after this point.
    EXPECT_EQ(UIManager::GetUI(UINameCode::GameTaskUI), nullptr);
}

}  // namespace

namespace {

using namespace Velkgame::Core;
using namespace Velkgame::Economy;
using namespace Velkgame::Screens;

// Stands outside the fixture because the start time has to be in the options before the game
// boots, and the fixture boots with the defaults.
TEST(GameTaskDayTest, MidnightDuringPlayResetsTheDailyTasksOnTheOpenScreen)
{
    Harness::GameHarness::Options options;
    // Ten seconds before midnight, so the boot and the login fall on the old day.
    options.startTicks = Engine::ToTicks({2026, 12, 22, 23, 59, 50});
    Harness::GameHarness game(options);
    Harness::BootToHome(game);
    UIManager::OpenUI(UINameCode::GameTaskUI);
    auto* ui = Harness::WaitForScreen<GameTaskUI>(game, UINameCode::GameTaskUI);
    ASSERT_NE(ui, nullptr);
    // Both checks fix the starting point: the old day's login task is waiting and its dot is lit,
    // so the same result after midnight has to survive the reset.
    ASSERT_EQ(TaskManager::Instance().GetTaskState(LoginTask), TaskStateEnum::Wait);
    ASSERT_TRUE(game.FindNode("GameTaskUI/panel/tabs/dailyTab/RedPoint")->ActiveSelf());

    game.Clock().Set(Engine::ToTicks({2026, 12, 23, 0, 0, 1}));
    // Setting the clock runs no game code; the day change is noticed in the frames stepped here.
    Harness::StepSeconds(game, 0.5);
    // The player playing on is logged in today: the new day's login task is
    // done at once (and claimable again); the day's other tasks start at 0.
    EXPECT_EQ(TaskManager::Instance().GetTaskState(LoginTask), TaskStateEnum::Wait);
    EXPECT_TRUE(game.FindNode("GameTaskUI/panel/tabs/dailyTab/RedPoint")->ActiveSelf());
    int doing = 0;
    for (const auto& item : ui->ItemDatas()) {
        if (item->Id == LoginTask) continue;
        EXPECT_NE(TaskManager::Instance().GetTaskState(item->Id), TaskStateEnum::Wait) << item->Id;
        if (TaskManager::Instance().GetTaskState(item->Id) == TaskStateEnum::Doing) ++doing;
    }
    // Without this count the loop would also pass on a list holding nothing but the login task.
    EXPECT_GT(doing, 0);
}

}  // namespace

namespace {

using namespace Velkgame::Core;
using namespace Velkgame::Screens;

// The lists scroll under the finger, as a player drags them: drag by drag to
// the last row, and no further than either end.
TEST(GameTaskListTest, BothTabsScrollByDragToTheirLastRowAndStopAtTheEnds)
{
    Harness::GameHarness game;
    Harness::BootToHome(game);
    UIManager::OpenUI(UINameCode::GameTaskUI);
    auto* ui = Harness::WaitForScreen<GameTaskUI>(game, UINameCode::GameTaskUI);
    ASSERT_NE(ui, nullptr);
    // Both tabs share one list node, so the whole check is run per tab and the trace names the tab
    // in a failure.
    for (const char* tab : {"dailyTab", "achievementTab"}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(game.ClickNode(std::string("GameTaskUI/panel/tabs/") + tab));
        game.Step(2);
        auto* list = game.FindNode("GameTaskUI/panel/list")->GetComponent<Engine::UI::ScrollList>();
        ASSERT_NE(list, nullptr);
        // With nothing to scroll, the offset would be 0 at both ends and the drags below would
        // prove nothing.
        ASSERT_GT(list->MaxOffset(), 0) << "more rows than the view holds";
        const int last = list->ItemCount() - 1;
        // Every row's description on one line, as each row comes into view.
        const auto checkRowTexts = [&] {
            for (int i = 0; i <= last; ++i) {
                Engine::GameObject* cell = list->CellAt(i);
                // Rows out of view have no cell and are skipped; they are checked after a later
                // drag brings them in.
                if (!cell) continue;
                const auto* des = cell->Find("desTxt")->GetComponent<Engine::UI::Text>();
                EXPECT_EQ(des->Layout()->lines.size(), 1U) << des->text();
            }
        };
        // Stops as soon as the last row has a cell. The limit of 8 drags turns a list that will
        // not scroll into a failed check instead of an endless loop.
        for (int drag = 0; drag < 8 && !list->CellAt(last); ++drag) {
            checkRowTexts();
            game.PointerDown({360, 1000});
            game.Step();
            // The finger goes from 1000 up to 400 in twelve moves of 50, with a frame after each,
            // so the list sees a gradual drag and not one leap.
            for (int y = 950; y >= 400; y -= 50) {
                game.PointerMove({360, static_cast<float>(y)});
                game.Step();
            }
            game.PointerUp({360, 400});
            // A second without touch lets the list come to rest, so the offset compared below is
            // its final one.
            Harness::StepSeconds(game, 1.0);
        }
        EXPECT_NE(list->CellAt(last), nullptr) << "the last row is reached";
        checkRowTexts();
        EXPECT_FLOAT_EQ(list->ScrollOffset(), list->MaxOffset()) << "and no further";
        // Back to the top: the first row again, the offset not below 0.
        for (int drag = 0; drag < 8 && list->ScrollOffset() > 0; ++drag) {
            game.PointerDown({360, 400});
            game.Step();
            for (int y = 450; y <= 1000; y += 50) {
                game.PointerMove({360, static_cast<float>(y)});
                game.Step();
            }
            game.PointerUp({360, 1000});
            Harness::StepSeconds(game, 1.0);
        }
        EXPECT_FLOAT_EQ(list->ScrollOffset(), 0);
        EXPECT_NE(list->CellAt(0), nullptr);
    }
}

}  // namespace
