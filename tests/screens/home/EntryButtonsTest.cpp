// The home entry buttons on the real game: whether each exists, whether its
// red dot shows for the stored state its manager loads, a dot that follows
// its manager's event, a button without a dot child, and the money bar.
#include <gtest/gtest.h>

#include <string>

#include "ClientDataManager.h"
#include "GameObject.h"
#include "TaskManager.h"
#include "TaskTableDataItem.h"
#include "events/CoreEvents.h"
#include "harness/HomeHelpers.h"
#include "home/MoneyBar.h"
#include "tablestore/TableManager.h"
#include "widgets/Text.h"

namespace {

using namespace Velkgame::Records;
using namespace Velkgame::Core;
using namespace Velkgame::Economy;
using namespace Velkgame::Screens;
using nlohmann::json;

// The component under test is attached by its type name, next to the Image and Button. The
// explicit json::array calls keep nlohmann from reading nested braces as an object where the
// template needs a list.
std::string ButtonTemplate(const std::string& type, bool withDot = true)
{
    json node = {{"name", "Probe"},
                 {"rect", {{"anchor", {0.5, 0.5}}, {"size", {112, 112}}}},
                 {"components", json::array({{{"type", "Image"}, {"picture", "UIs/Images/home/icon_deposit"}},
                                             {{"type", "Button"}, {"arg", 0}},
                                             {{"type", type}}})}};
    if (withDot) {
        // The child has to be called redpoint, since the tests look the dot up by that name.
        node["children"] = json::array(
            {{{"name", "redpoint"},
              {"rect", {{"anchor", {1, 0}}, {"size", {32, 32}}}},
              {"components", json::array({{{"type", "Image"}, {"picture", "UIs/Images/home/redpoint"}}})}}});
    }
    return node.dump();
}

// One stored record, written under its key before the game starts.
struct Record {
    const char* key;
    json value;
};

// An empty list means a game with no records written, so it stands for the default state. For the
// wheel the dot shows by default and goes once Num reaches the limit, 99 of 99; for the deposit it
// is off by default and comes on with a receive time on the day before.
struct DotCase {
    const char* type;
    std::vector<Record> dotOn;   // records that make the dot show
    std::vector<Record> dotOff;  // records that hide it
};

// The cash task and sign records share this shape, and only Num differs between cases. The cash
// task record drives two buttons in the table, RedCashTaskButton and RedTimeLimitBonusButton.
json Tlb(int num)
{
    return {{"Num", num}, {"Progress", 1}, {"IsAwardReceived", false}, {"LastUpdateTicks", Harness::DefaultStartTicks}};
}

// Each button's dot, from the state its manager loads at start.
const DotCase DotCases[] = {
    {"RedCashLotteryButton",
     {{"ClientDailyCashLottery", {{"Num", 0}, {"Limit", 2}, {"LastUpdateTicks", Harness::DefaultStartTicks}}},
      {"Cat", {{"MergeNum", 1000000}}}},
     {{"ClientDailyCashLottery", {{"Num", 0}, {"Limit", 0}, {"LastUpdateTicks", Harness::DefaultStartTicks}}}}},
    {"RedLuckyWheelButton",
     {},
     {{"ClientDailyLuckyWheel", {{"Num", 99}, {"Limit", 99}, {"LastUpdateTicks", Harness::DefaultStartTicks}}}}},
    {"RedDepositButton",
     {{"ClientCurrency",
       {{"DepositReceiveTicks", Harness::MidnightOfDay(-1)}, {"LastUpdateTicks", Harness::DefaultStartTicks}}}},
     {}},
    {"RedReceiveRPButton",
     {},
     {{"ClientDailyReceiveRP", {{"Num", 99}, {"Limit", 3}, {"LastUpdateTicks", Harness::DefaultStartTicks}}}}},
    {"RedCashTaskButton", {{"ClientTlbCashTask", Tlb(1000000)}}, {}},
    {"RedSignButton", {{"ClientTlbSign", Tlb(1000000)}}, {}},
    {"RedTimeLimitBonusButton", {{"ClientTlbCashTask", Tlb(1000000)}}, {}},
};

// Runs a whole game for one set of records, so no state carries over from one case to the next.
bool DotShown(const std::vector<Record>& records, const char* type)
{
    Harness::GameHarness game;
    // The records have to be in place before the boot, because the managers load their state at
    // start and the button reads it from them.
    for (const Record& r : records) Harness::WriteRecord(game, r.key, r.value);
    Harness::BootToHome(game);
    Engine::GameObject* button = Harness::Spawn(ButtonTemplate(type));
    EXPECT_NE(button, nullptr) << type;
    // Googletest's ASSERT macros return without a value and so can't be used in a function
    // returning bool. The null case is recorded with EXPECT and then left by hand.
    if (!button) return false;
    EXPECT_TRUE(button->ActiveSelf()) << type << " exists in this program";
    return button->Find("redpoint")->ActiveSelf();
}

TEST(EntryButtonsTest, RedDotFollowsTheLoadedState)
{
    // Each of the seven cases boots two games, one for each list of records.
    for (const DotCase& c : DotCases) {
        EXPECT_TRUE(DotShown(c.dotOn, c.type)) << c.type;
        EXPECT_FALSE(DotShown(c.dotOff, c.type)) << c.type;
    }
}

TEST(EntryButtonsTest, DisabledButtonsHideThemselvesAndShowNoDot)
{
    Harness::GameHarness game;
    Harness::BootToHome(game);
    // These four switch off their own node when spawned, and the dot is off in its own right, not
    // just hidden along with its parent.
    for (const char* type : {"RedDividendButton", "RedRankButton", "RedGoldEggButton", "RedTrialTaskButton"}) {
        Engine::GameObject* button = Harness::Spawn(ButtonTemplate(type));
        ASSERT_NE(button, nullptr) << type;
        EXPECT_FALSE(button->ActiveSelf()) << type;
        EXPECT_FALSE(button->Find("redpoint")->ActiveSelf()) << type;
    }
    for (const char* type : {"RedLuckyRPButton", "RedReceiveDrawPointButton"}) {
        Engine::GameObject* button = Harness::Spawn(ButtonTemplate(type));
        EXPECT_TRUE(button->ActiveSelf()) << type;
        EXPECT_FALSE(button->Find("redpoint")->ActiveSelf()) << type << " never shows a dot";
    }
}

TEST(EntryButtonsTest, GameTaskDotFollowsTheTaskEventAndStopsListeningWhenDestroyed)
{
    Harness::GameHarness game;
    Harness::BootToHome(game);
    auto& tasks = TaskManager::Instance();
    Engine::GameObject* button = Harness::Spawn(ButtonTemplate("RedGameTaskButton"));
    Engine::GameObject* dot = button->Find("redpoint");
    // The login already completed the daily login task: its submit empties the list.
    ASSERT_TRUE(dot->ActiveSelf());
    // The test doesn't need to know which task is waiting: it tries the id of each row until
    // nothing is left to submit. Checking before each call stops further submits once the list is
    // empty.
    for (const auto& row : TableManager::GetTableDict<TaskTableDataItem>()) {
        if (tasks.HasTaskWaitForSubmit()) tasks.SubmitTask(row->Id);
    }
    ASSERT_FALSE(tasks.HasTaskWaitForSubmit());
    EXPECT_FALSE(dot->ActiveSelf());
    // The dot is read with no step in between, so the button has to react inside this call, while
    // the event is being published.
    tasks.UpdateTaskCounterAccumulative(TaskCondTypeEnum::D_MergeCat, 1000000);
    EXPECT_TRUE(dot->ActiveSelf());

    Engine::GameObject::Destroy(button);
    // The frame lets the destruction finish before the event is published. From here on button and
    // dot must not be used.
    game.Step();
    // A destroyed button left the bus: publishing reaches nothing freed.
    GameTaskUpdateEvent::NotifyEvent();
}

TEST(EntryButtonsTest, AButtonWithoutADotChildIsLeftAlone)
{
    Harness::GameHarness game;
    Harness::BootToHome(game);
    // By default this button's dot would show, as its empty dotOn list above says, so the missing
    // child is met by a button that has something to show.
    Engine::GameObject* button = Harness::Spawn(ButtonTemplate("RedReceiveRPButton", false));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_EQ(button->ChildCount(), 0);
}

TEST(EntryButtonsTest, LuckyButtonCountsPacketsAndTipsWhenThereIsNone)
{
    // The home screen's own template, so the count is read where it is drawn.
    Harness::GameHarness game;
    Harness::BootToHome(game);
    // For a new player the packet opens over the home screen, so it is cleared away before the
    // button is pressed.
    game.DismissNewcomerPacket();
    Engine::GameObject* count = game.FindNode("HomeUI/luckyRPBtn/numBg/numTxt");
    ASSERT_NE(count, nullptr);
    auto* label = count->GetComponent<Engine::UI::Text>();
    EXPECT_EQ(label->text(), "0");

    // With a count of 0 the press has no packet to open and brings up a tip that none are left.
    ASSERT_TRUE(game.ClickNode("HomeUI/luckyRPBtn"));
    ASSERT_TRUE(game.StepUntil([&] { return game.FindText("暂无剩余通关红包") != nullptr; }, 60));

    ClientDataManager::LuckyRpManager().IncreaseNum(2);
    // Read straight after the increase with no step, so the label has to follow the manager's
    // change at once.
    EXPECT_EQ(label->text(), "2");
}

TEST(EntryButtonsTest, MoneyBarShowsTheBalanceWithoutDecimals)
{
    struct Case {
        float balance;
        const char* shown;
    };
    // The halves settle the rounding rule: 0.5 shows 1 and 2.5 shows 3, where rounding to even
    // would give 0 and 2. The last value is below 2^24, so a float holds it exactly.
    const Case cases[] = {{0, "0"}, {12.6f, "13"}, {12.4f, "12"}, {0.5f, "1"}, {2.5f, "3"}, {1234567, "1234567"}};
    Harness::GameHarness game;
    Harness::BootToHome(game);
    Engine::GameObject* bar = Harness::Spawn(
        R"({"name": "Bar", "rect": {"anchor": [0.5, 0.5], "size": [240, 72]},
            "components": [{"type": "Image", "picture": "UIs/Images/home/money_bar"}, {"type": "Button"}, {"type": "MoneyBar"}],
            "children": [{"name": "redPointTxt", "components": [{"type": "Text"}]}]})");
    // The home screen has a money bar of its own, so this also shows that the bar spawned last
    // becomes the instance.
    ASSERT_EQ(MoneyBar::Instance(), bar->GetComponent<MoneyBar>());
    auto* label = bar->Find("redPointTxt")->GetComponent<Engine::UI::Text>();
    game.Step();
    auto& currency = ClientDataManager::CurrencyManager();
    for (const Case& c : cases) {
        // Takes away far more than any case puts in, so each case starts from a balance of zero
        // and the label shows that case's amount alone.
        currency.LocalDecreaseRedPoint(100000000, false);
        currency.LocalIncreaseRedPoint(c.balance);
        EXPECT_EQ(label->text(), c.shown) << c.balance;
    }

    ASSERT_TRUE(game.ClickNode("Bar"));
    game.Step(5);
    EXPECT_TRUE(UIManager::IsUIOpen(UINameCode::WithdrawInfoUI));

    Engine::GameObject::Destroy(bar);
    game.Step();
    // Destroying the bar clears the instance, so code that looks it up gets null and not a freed
    // pointer.
    EXPECT_EQ(MoneyBar::Instance(), nullptr);
}

}  // namespace
