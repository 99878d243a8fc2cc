// A new player's first minute on the real game: the guide's two steps, the
// switches of the settings, balances that count up while fish and coins fly
// in, tips clear of a reward popup's amount, and flights drawn over the home
// screen.
#include <gtest/gtest.h>

#include "ClientDataManager.h"
#include "FishBar.h"
#include "UnitCattery.h"
#include "audio/SettingManager.h"
#include "common/SettingUI.h"
#include "common/SimpleTipsUI.h"
#include "feel/PlayFeel.h"
#include "format/NumberFormat.h"
#include "harness/BoardFixture.h"
#include "harness/HomeHelpers.h"
#include "home/FirstPlayGuide.h"
#include "home/MoneyBar.h"
#include "red/RedPointGetUI.h"
#include "ui/UIConfigs.h"
#include "widgets/Image.h"
#include "widgets/RectTransform.h"
#include "widgets/Text.h"

namespace {

using namespace Velkgame::Core;
using namespace Velkgame::Economy;
using namespace Velkgame::Screens;
using BoardTest::ScreenOf;
using BoardTest::UnitCat;
using Guide = FirstPlayGuide;

// Every popup over the home screen goes (the newcomer packet and what follows it).
void CloseEveryPopup(Harness::GameHarness& game)
{
    // Walks the configuration table and not the open screens, so destroying a screen can't disturb
    // the loop. Layers 2 to 8 are taken, both ends included, with the home screen left out by its
    // code.
    for (const auto& [code, config] : UIConfigs()) {
        if (code != UINameCode::HomeUI && config.UiLayer >= 2 && config.UiLayer <= 8) UIManager::DestroyUI(code);
    }
    game.Step(2);
}

// Null when either the node or its component is absent; the tests assert on it before reading the
// step.
Guide* TheGuide(Harness::GameHarness& game)
{
    Engine::GameObject* node = game.FindNode("HomeUI/guide");
    return node ? node->GetComponent<Guide>() : nullptr;
}

// Gives the node's place in screen coordinates, the same space as the finger tip. Callers name
// nodes of screens that are already open.
Engine::Rect RectOf(Harness::GameHarness& game, const char* path)
{
    return Engine::UI::RectTransform::FrameOf(game.FindNode(path)).ScreenRect();
}

// Points on the edges count as inside.
bool Inside(Engine::Vec2 p, Engine::Rect r) { return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h; }

TEST(FirstPlayGuideTest, ANewPlayerIsShownTheBuyButtonThenTheMergeAndNeverAgain)
{
    // Kept outside the inner scope, so the second start reads the guide flags that the first one
    // stored.
    Harness::KeptDataDir dir;
    {
        Harness::GameHarness game(dir.At(Harness::DefaultStartTicks));
        Harness::BootToHome(game);
        Guide* guide = TheGuide(game);
        ASSERT_NE(guide, nullptr);
        // Never over a popup: hidden while the newcomer's follow-ups show.
        UIManager::OpenUI(UINameCode::SettingUI);
        game.Step(3);
        // The step and the finger are separate: the guide already stands at Buy while the open
        // settings screen keeps the finger hidden.
        EXPECT_EQ(guide->CurrentStep(), Guide::Step::Buy);
        EXPECT_FALSE(guide->IsFingerShown());
        CloseEveryPopup(game);
        ASSERT_TRUE(guide->IsFingerShown());
        EXPECT_TRUE(Inside(guide->FingerTip(), RectOf(game, "HomeUI/buyBtn")));

        ASSERT_TRUE(game.ClickNode("HomeUI/buyBtn/BuyCatButtons/normal"));
        game.Step(2);
        EXPECT_EQ(guide->CurrentStep(), Guide::Step::Merge);
        // The drag below needs a pair to merge, so the test stops here if the purchase did not
        // leave exactly two cats.
        ASSERT_EQ(BoardTest::Units().size(), 2u);
        UnitCat* a = BoardTest::Units()[0];
        UnitCat* b = BoardTest::Units()[1];
        // Both cats are held still, since their screen positions are used several times below, for
        // the finger's path and then for the drag.
        for (UnitCat* cat : {a, b}) cat->CanMove = false;
        a->gameObject()->SetPosition({-1, 0});
        b->gameObject()->SetPosition({1, 1});
        // The finger travels from one twin to the other.
        game.Step(1);
        EXPECT_LT((guide->FingerTip() - ScreenOf(a)).Length(), 30.0f);
        // Turns the drag time into frames at 60 steps a second, after which the finger has to be
        // at the second cat.
        game.Step(static_cast<int>(Guide::DragSeconds * 60));
        EXPECT_LT((guide->FingerTip() - ScreenOf(b)).Length(), 30.0f);

        // Follows the path the finger has just shown, from one cat to the other.
        game.PointerDown(ScreenOf(a));
        game.PointerMove(ScreenOf(b));
        game.PointerUp(ScreenOf(b));
        ASSERT_TRUE(game.StepUntil([] { return BoardTest::CatManager::Instance().MergeNum() == 1; }, 60));
        game.Step(2);
        EXPECT_EQ(guide->CurrentStep(), Guide::Step::None);
        EXPECT_FALSE(game.FindNode("HomeUI/guide")->ActiveSelf());
        // Both flags must already be stored at this point, before the game ends, for the next
        // start to find them.
        const auto stored = nlohmann::json::parse(*game.ReadRecord("PlayFeel"));
        EXPECT_EQ(stored["IsBuyGuideDone"], true);
        EXPECT_EQ(stored["IsMergeGuideDone"], true);
    }
    Harness::GameHarness again(dir.At(Harness::DefaultStartTicks + Engine::TicksPerSecond * 60));
    Harness::BootToHome(again);
    // With the popups gone, a hidden finger can only come from the finished guide and not from a
    // screen lying over it.
    CloseEveryPopup(again);
    ASSERT_NE(TheGuide(again), nullptr);
    EXPECT_EQ(TheGuide(again)->CurrentStep(), Guide::Step::None);
    EXPECT_FALSE(TheGuide(again)->IsFingerShown());
}

TEST(FirstPlayGuideTest, AReturningPlayerWithCatsOnTheBoardSkipsTheGuide)
{
    Harness::GameHarness game;
    // Written before the boot, so the game loads a board with three cats. No guide flags are
    // stored here, so it is the board that makes the guide mark both steps as done.
    BoardTest::WriteBoard(game, {{1, 1}, {2, 2}, {3, 3}}, 500);
    Harness::BootToHome(game);
    CloseEveryPopup(game);
    ASSERT_NE(TheGuide(game), nullptr);
    EXPECT_EQ(TheGuide(game)->CurrentStep(), Guide::Step::None);
    EXPECT_FALSE(TheGuide(game)->IsFingerShown());
    EXPECT_TRUE(PlayFeel::IsBuyGuideDone());
    EXPECT_TRUE(PlayFeel::IsMergeGuideDone());
}

TEST(SettingSwitchesTest, EachSwitchShowsItsStateByHandleAndTrackAndFlipsWhenPressed)
{
    struct Case {
        const char* node;
        // A plain function pointer, so one loop can read switches that belong to two different
        // classes.
        bool (*state)();
    };
    const Case cases[] = {{"musicBtn", &SettingManager::IsMusicOn},
                          {"soundBtn", &SettingManager::IsSoundOn},
                          {"vibrationBtn", &SettingManager::IsVibrateOn},
                          {"reducedMotionBtn", &PlayFeel::IsReducedMotion}};
    Harness::GameHarness game;
    Harness::BootToHome(game);
    CloseEveryPopup(game);
    UIManager::OpenUI(UINameCode::SettingUI);
    game.Step(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        const std::string path = std::string("SettingUI/panel/") + c.node;
        // On puts the handle at x -40 and off at x 40. Position and track picture are checked
        // together, so neither can lag behind the other.
        const auto shows = [&](bool on) {
            Engine::GameObject* button = game.FindNode(path);
            EXPECT_EQ(button->GetChild(0)->GetComponent<Engine::UI::RectTransform>()->anchoredPosition().x,
                      on ? -40.0f : 40.0f);
            EXPECT_EQ(button->GetComponent<Engine::UI::Image>()->picture,
                      on ? SettingUI::TrackOnPicture : SettingUI::TrackOffPicture);
        };
        // The starting state is read and not assumed, so the test holds for switches that begin on
        // as well as for those that begin off.
        const bool before = c.state();
        shows(before);
        ASSERT_TRUE(game.ClickNode(path));
        EXPECT_EQ(c.state(), !before);
        shows(!before);
    }
    // The new switch is kept in its own record; the settings record keeps its three.
    EXPECT_EQ(nlohmann::json::parse(*game.ReadRecord("PlayFeel"))["IsReducedMotion"], true);
    EXPECT_FALSE(nlohmann::json::parse(*game.ReadRecord("Setting")).contains("IsReducedMotion"));
}

TEST(BalanceCountTest, TheFishLabelCountsUpDuringTheRainAndLandsOnTheStoredFish)
{
    // Each pass has its own game, and the switch is set in both, so neither relies on what the
    // other left behind.
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced);
        Harness::GameHarness game;
        Harness::BootToHome(game);
        CloseEveryPopup(game);
        PlayFeel::SetIsReducedMotion(reduced);
        auto* bar = Velkgame::Board::FishBar::Instance();
        ASSERT_NE(bar, nullptr);
        auto& fish = Velkgame::Cat::FishManager::Instance();
        const std::string before = bar->CurrentNumLabel()->text();
        // The fish are stored before the animation starts. The rain only brings the label up to a
        // total that already counts, so stopping it would lose no fish.
        Velkgame::Cat::FishManager::Instance().IncreaseNum(5000);
        bar->PlayFishRainAnimation(Engine::Vec2{0, 0}, 10, 5000);
        const std::string stored = Velkgame::Cat::GoldUtils::ConvertNumAbbreviation(fish.FishNum());
        if (reduced) {
            // With reduced motion the label shows the stored total inside the same call, before
            // any frame runs.
            EXPECT_EQ(bar->CurrentNumLabel()->text(), stored);
            continue;
        }
        EXPECT_EQ(bar->CurrentNumLabel()->text(), before);
        game.Step(40);
        const std::string midway = bar->CurrentNumLabel()->text();
        // Differing from both the old and the final text shows that the label really counts, and
        // doesn't jump at the start or at the end.
        EXPECT_NE(midway, before);
        EXPECT_NE(midway, stored);
        // 40 + 60 = 100 steps, about 1.7 s, are enough for the count to finish.
        game.Step(60);
        EXPECT_EQ(bar->CurrentNumLabel()->text(), stored);
    }
}

TEST(BalanceCountTest, TheMoneyBarCountsToTheBalanceAndItsCountStopsWithTheScreen)
{
    Harness::GameHarness game;
    Harness::BootToHome(game);
    CloseEveryPopup(game);
    MoneyBar* bar = MoneyBar::Instance();
    ASSERT_NE(bar, nullptr);
    auto* label = game.FindNode("HomeUI/moneyBar/redPointTxt")->GetComponent<Engine::UI::Text>();
    const std::string before = label->text();
    // With false the label is left as it was, as the check two lines down shows, so CountUp has
    // the whole difference to cover.
    ClientDataManager::CurrencyManager().LocalIncreaseRedPoint(1000, false);
    bar->CountUp(1.5);
    EXPECT_EQ(label->text(), before);
    // At 60 steps a second the count of 1.5 s takes 90 steps. 45 is its middle, and 45 + 50 = 95
    // is just past its end.
    game.Step(45);
    EXPECT_NE(label->text(), before);
    game.Step(50);
    EXPECT_EQ(label->text(), NumberFormat::Custom(ClientDataManager::CurrencyManager().RedPoint(), "0"));

    // A count still running when the home screen goes ends with its label.
    ClientDataManager::CurrencyManager().LocalIncreaseRedPoint(1000, false);
    bar->CountUp(1.5);
    game.Step(10);
    UIManager::DestroyUI(UINameCode::HomeUI);
    // The count had 80 of its 90 steps left when the screen went. Running 120 more covers all of
    // them, so a count that outlived its label would run into it here.
    game.Step(120);
    EXPECT_EQ(MoneyBar::Instance(), nullptr);
}

TEST(TipPlacementTest, ATipShowsBelowTheAmountOfTheRewardPopupThatCausedIt)
{
    Harness::GameHarness game;
    Harness::BootToHome(game);
    CloseEveryPopup(game);
    RedPointGetUI::Open(88);
    ASSERT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::RedPointGetUI); }, 30));
    SimpleTipsUI::TipMessage("红包币+88");
    // Gives the tip time to come up before its place is measured.
    game.Step(12);
    Engine::GameObject* tips = game.FindNode("SimpleTipsUI");
    ASSERT_NE(tips, nullptr);
    const Engine::GameObject* item = nullptr;
    for (int i = 0; i < tips->ChildCount(); ++i) {
        // Items that aren't showing stay inactive below the layer, so the active child is the tip
        // just sent. If several were active, the last would be taken.
        if (tips->GetChild(i)->ActiveSelf()) item = tips->GetChild(i);
    }
    ASSERT_NE(item, nullptr);
    const Engine::Rect tip = Engine::UI::RectTransform::FrameOf(item).ScreenRect();
    const Engine::Rect amount = RectOf(game, "RedPointGetUI/panel/numTxt");
    // Screen y grows downwards, so the tip's top edge has to lie past the bottom edge of the
    // amount, y plus height.
    EXPECT_GT(tip.y, amount.y + amount.h);
    EXPECT_LT(tip.y + tip.h, RectOf(game, "HomeUI/buyBtn").y) << "and above the buy button";
}

TEST(FlightOrderTest, IconFlightsAreDrawnOverTheHomeScreen)
{
    Harness::GameHarness game;
    Harness::BootToHome(game);
    CloseEveryPopup(game);
    ASSERT_NE(Velkgame::Board::UnitCattery::Instance(), nullptr);
    Velkgame::Board::UnitCattery::Instance()->PlayAnimFish();
    game.Step(2);
    const Engine::GameObject* home = game.FindNode("HomeUI");
    const Engine::GameObject* flights = game.FindNode("IconFlyUI");
    ASSERT_NE(home, nullptr);
    ASSERT_NE(flights, nullptr);
    // Sibling indexes can only be compared under one parent, so this has to hold before the order
    // is read.
    ASSERT_EQ(home->Parent(), flights->Parent());
    // Siblings are drawn in index order, so the higher index puts the flights on top of the home
    // screen.
    EXPECT_GT(flights->SiblingIndex(), home->SiblingIndex());
    // The fish bar, with its rising gain, is drawn after every other home control.
    EXPECT_EQ(game.FindNode("HomeUI/fishBar")->SiblingIndex(), home->ChildCount() - 2);
}

}  // namespace
