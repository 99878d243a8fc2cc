// The booster panels and home buttons: starting a boost after a video,
// the daily limit, the countdown the buttons drive and show.
#include <gtest/gtest.h>

#include "CatManager.h"
#include "GlobalParamManager.h"
#include "SdkManager.h"
#include "cat/BoosterButton.h"
#include "cat/BoosterUI.h"
#include "harness/PanelHelpers.h"
#include "ui/UIManager.h"

namespace {

using namespace Velkgame;
using Core::UINameCode;
using Economy::TaskCondTypeEnum;

// One row per booster panel, so the same tests run over each. Everything that depends on a running
// game is kept as a pointer to a member or to a plain function: building a row reads nothing from
// the manager or the tables, and the tests call through the pointers after the boot.
struct BoosterCase {
    const char* name;
    UINameCode code;
    void (*open)();
    Cat::Ticker& (Cat::CatManager::*ticker)();
    int (Cat::CatManager::*leftNum)();
    int (*perDay)();
    // The location the SDK must report once the panel's button has asked for a video.
    const char* location;
    TaskCondTypeEnum daily, lifetime;
    // Points at the stored count of activations used today. Setting it to perDay() leaves none.
    int Cat::CatStoData::*usedToday;
};

// The lambdas capture nothing, which is what lets them convert to the plain function pointer
// perDay. A further booster needs only a row here, since the tests and their names are generated
// from this array.
const BoosterCase Cases[] = {
    {"AutoMergeUI", UINameCode::AutoMergeUI, &Screens::AutoMergeUI::Open, &Cat::CatManager::AutoMergeTicker,
     &Cat::CatManager::AutoMergeLeftNum, [] { return Tables::GlobalParamManager::Instance().Automerge_Count_Day(); },
     "普通-自动合成", TaskCondTypeEnum::D_AutoMerge, TaskCondTypeEnum::L_AutoMerge, &Cat::CatStoData::AutoMergeNum},
    {"MultipleOutputUI", UINameCode::MultipleOutputUI, &Screens::MultipleOutputUI::Open,
     &Cat::CatManager::MultipleOutputTicker, &Cat::CatManager::MultipleOutputLeftNum,
     [] { return Tables::GlobalParamManager::Instance().Multiple_Count_Day(); }, "普通-多倍收益",
     TaskCondTypeEnum::D_MultiplyOutput, TaskCondTypeEnum::L_MultipleOutput, &Cat::CatStoData::MultipleOutputNum},
};

class BoosterTest : public ::testing::TestWithParam<BoosterCase> {
protected:
    void SetUp() override { Harness::BootToBoard(game); }
    // Looked up through the row's member pointer at each call. The outer parentheses are needed
    // because a call binds tighter than ".*".
    Cat::Ticker& Ticker() { return (Cat::CatManager::Instance().*GetParam().ticker)(); }
    bool Open() { return Harness::OpenPanel<Screens::BoosterUI>(game, GetParam().code, GetParam().open) != nullptr; }
    std::string Path(const char* rest) { return std::string(GetParam().name) + "/panel/" + rest; }

    Harness::GameHarness game;
};

TEST_P(BoosterTest, AWatchedVideoStartsTheBoostCountsTheTasksAndCloses)
{
    const BoosterCase& c = GetParam();
    auto& cats = Cat::CatManager::Instance();
    ASSERT_TRUE(Open());
    EXPECT_EQ(Harness::LabelText(game, Path("timeRow/leftTimeTMP")), "00:00");
    EXPECT_EQ(Harness::LabelText(game, Path("numRow/leftNumTMP")), std::to_string(c.perDay()));
    EXPECT_TRUE(Harness::IsShown(game, Path("todoBtn")));
    EXPECT_FALSE(Harness::IsShown(game, Path("doingBtn")));
    // Read before the click and compared as differences, so whatever the boot has already counted
    // does not matter.
    const int daily = Harness::TaskCounter(c.daily), lifetime = Harness::TaskCounter(c.lifetime);

    // The test steps no frame between this click and the checks on location, ticker, uses and
    // tasks, so all of them must hold by the time ClickNode returns. Only the closing is given a
    // frame.
    ASSERT_TRUE(game.ClickNode(Path("todoBtn")));
    EXPECT_EQ(Host::SdkManager::VideoLocation(), c.location);
    EXPECT_TRUE(Ticker().IsOn());
    EXPECT_EQ((cats.*c.leftNum)(), c.perDay() - 1);
    EXPECT_EQ(Harness::TaskCounter(c.daily), daily + 1);
    EXPECT_EQ(Harness::TaskCounter(c.lifetime), lifetime + 1);
    EXPECT_TRUE(Harness::IsGoneAfterFrame(game, c.code));

    // Opened while the boost runs: the doing button shows.
    Ticker().Update(0.01f);
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Harness::IsShown(game, Path("doingBtn")));
    EXPECT_FALSE(Harness::IsShown(game, Path("todoBtn")));
    EXPECT_NE(Harness::LabelText(game, Path("timeRow/leftTimeTMP")), "00:00");
}

TEST_P(BoosterTest, WithNoActivationLeftTheTipShowsAndThePanelCloses)
{
    const BoosterCase& c = GetParam();
    auto& cats = Cat::CatManager::Instance();
    // The day's uses are written straight into the stored data, before the panel opens and reads
    // them. No parentheses are needed here, because ".*" binds looser than both the call and the
    // "." of c.usedToday.
    cats.Data().*c.usedToday = c.perDay();
    ASSERT_TRUE(Open());
    EXPECT_EQ(Harness::LabelText(game, Path("numRow/leftNumTMP")), "0");
    // Kept for comparison instead of expecting an empty string, so a location left by an earlier
    // video does not disturb the check.
    const std::string before = Host::SdkManager::VideoLocation();
    ASSERT_TRUE(game.ClickNode(Path("todoBtn")));
    // The tip is searched for by its text, not by a path, within at most 30 steps.
    EXPECT_TRUE(game.StepUntil([&] { return game.FindText("今日次数用光啦") != nullptr; }, 30));
    EXPECT_EQ(Host::SdkManager::VideoLocation(), before);  // no video asked for
    EXPECT_FALSE(Ticker().IsOn());
    EXPECT_EQ(Core::UIManager::GetUI(c.code), nullptr);
}

// The name function gives readable test names such as Boosters/BoosterTest.<test>/AutoMergeUI.
// GoogleTest accepts only letters, digits and underscores there, and each name must be unique, so
// a row's name has to keep to that.
INSTANTIATE_TEST_SUITE_P(Boosters, BoosterTest, ::testing::ValuesIn(Cases),
                         [](const auto& param) { return std::string(param.param.name); });

class BoosterButtonTest : public ::testing::Test {
protected:
    void SetUp() override { Harness::BootToBoard(game); }
    Harness::GameHarness game;
};

TEST_F(BoosterButtonTest, TheButtonDrivesTheCountdownShowsItAndHidesItWhenDone)
{
    // The home screen's own button: it alone drives the ticker.
    Engine::GameObject* node = game.FindNode("HomeUI/autoMergeSlot/AutoMergeCatButton");
    ASSERT_NE(node, nullptr);
    auto* button = node->GetComponent<Screens::AutoMergeCatButton>();
    ASSERT_NE(button, nullptr);
    Engine::GameObject* timeBg = button->gameObject()->Find("timeBg");
    // One frame passes with the ticker at rest, so the hidden state is that of a button which has
    // been running.
    game.Step();
    EXPECT_FALSE(timeBg->ActiveSelf());

    auto& ticker = Cat::CatManager::Instance().AutoMergeTicker();
    // Written directly, which starts a countdown without a video or a daily use. If a step is 1/60
    // s, two steps leave about 2.97 s, shown as 00:02; 60 more leave about 1.97 s, shown as 00:01;
    // the last 150 take 2.5 s and run it out.
    ticker.Timer = 3;
    game.Step(2);
    EXPECT_TRUE(timeBg->ActiveSelf());
    EXPECT_EQ(Harness::LabelText(game, "HomeUI/autoMergeSlot/AutoMergeCatButton/timeBg/timeTMP"), "00:02");
    game.Step(60);
    EXPECT_EQ(Harness::LabelText(game, "HomeUI/autoMergeSlot/AutoMergeCatButton/timeBg/timeTMP"), "00:01");
    game.Step(150);
    EXPECT_FALSE(ticker.IsOn());
    EXPECT_FALSE(timeBg->ActiveSelf());

    // A tap opens the booster's panel.
    ASSERT_TRUE(game.ClickNode("HomeUI/autoMergeSlot/AutoMergeCatButton"));
    EXPECT_TRUE(game.StepUntil([] { return Core::UIManager::IsUIOpen(UINameCode::AutoMergeUI); }, 60));

    // Destroyed, the button no longer drives or hears its ticker.
    Engine::GameObject::Destroy(button->gameObject());
    // The destruction gets a frame to take effect before the timer is set again. Set earlier, the
    // timer could still lose time to the button and miss the exact 5 expected below.
    game.Step();
    ticker.Timer = 5;
    game.Step(30);
    EXPECT_FLOAT_EQ(ticker.Timer, 5);
}

}  // namespace
