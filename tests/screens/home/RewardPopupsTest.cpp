// The red-point and draw-point popups on the real game: amount and hint,
// the countdown that waits for the banner before the accept button shows,
// accept with and without a money bar, and the hint's withdraw link.
#include <gtest/gtest.h>

#include "ClientDataManager.h"
#include "GameObject.h"
#include "RedCurrencyUtils.h"
#include "RedPointGrants.h"
#include "Strings.h"
#include "events/CoreEvents.h"
#include "events/EventManager.h"
#include "harness/HomeHelpers.h"
#include "home/MoneyBar.h"
#include "red/BezierRainUI.h"
#include "red/DrawPointGetUI.h"
#include "red/RedPointGetUI.h"
#include "widgets/Text.h"

namespace {

using namespace Velkgame::Core;
using namespace Velkgame::Economy;
using namespace Velkgame::Screens;

// The handlers are bound as template arguments and carry no object, so their counts live at
// namespace scope. They outlast a single test, which is why SetUp clears them.
int g_redPointEvents = 0;
int g_drawPointEvents = 0;
void CountRedPoint(EventBase&) { ++g_redPointEvents; }
void CountDrawPoint(EventBase&) { ++g_drawPointEvents; }

// Each test gets a freshly booted game and two event counters. A test then opens a popup, waits
// for its accept button and checks which events, tips and screens follow. Tests that need the path
// without a money bar call RemoveMoneyBar before the popup is accepted.
class RewardPopupsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Harness::BootToHome(game);
        g_redPointEvents = g_drawPointEvents = 0;
        // Connecting after the boot keeps events raised by the start-up out of the counts, so a
        // test can compare them with exact numbers.
        _countingRedPoints = EventManager::Connect<RedPointUpdateEvent>(EventHandler::Bind<&CountRedPoint>());
        _countingDrawPoints = EventManager::Connect<DrawPointUpdateEvent>(EventHandler::Bind<&CountDrawPoint>());
    }

    // The home screen's own money bar goes, so the popups see none.
    void RemoveMoneyBar()
    {
        if (MoneyBar* bar = MoneyBar::Instance()) Engine::GameObject::Destroy(bar->gameObject());
        // The frame after Destroy lets the bar go away before Instance is checked. The popups
        // choose between the coin rain and the direct announcement by whether a bar exists.
        game.Step();
        ASSERT_EQ(MoneyBar::Instance(), nullptr);
    }

    void SpawnMoneyBar()
    {
        Harness::Spawn(R"({"name": "Bar", "rect": {"anchor": [0.8, 0.05], "size": [240, 72]},
            "components": [{"type": "MoneyBar"}],
            "children": [{"name": "redPointTxt", "components": [{"type": "Text"}]}]})");
    }

    // A missing node or Text component yields a marker string instead of a null access, so a wrong
    // path shows up as a readable mismatch in the test output.
    std::string Label(const char* path) const
    {
        Engine::GameObject* node = game.FindNode(path);
        auto* text = node ? node->GetComponent<Engine::UI::Text>() : nullptr;
        return text ? text->text() : "<missing>";
    }

    // Waits out the countdown and the banner; false when the accept never shows.
    bool WaitForAccept(PointGetUIBase& popup)
    {
        // The limit of 300 frames is about five seconds at 60 frames a second, which leaves room
        // for the two-second countdown and the banner together.
        return game.StepUntil([&] { return popup.IsAcceptShown(); }, 300);
    }

    // Members are destroyed in reverse order, so the two connections declared below are dropped
    // before the game goes.
    Harness::GameHarness game;
    Engine::Connection _countingRedPoints;
    Engine::Connection _countingDrawPoints;
};

TEST_F(RewardPopupsTest, RedPointGrantOpensThePopupWithTheAmountAndCountsDown)
{
    RedPointGrants::FakeRequestRedPoint(25);
    auto* popup = Harness::WaitForScreen<RedPointGetUI>(game, UINameCode::RedPointGetUI);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Num(), 25);
    EXPECT_EQ(Label("RedPointGetUI/panel/numTxt"), "+25");
    EXPECT_FALSE(popup->IsAcceptShown());
    EXPECT_EQ(Label("RedPointGetUI/panel/buttons/countdownBtn/countdownTxt"), "(2s)");
    // The extra 0.05 s carries the clock safely past the one-second mark, so the label must have
    // gone from 2 to 1 but the countdown isn't over.
    Harness::StepSeconds(game, 1.05);
    EXPECT_EQ(Label("RedPointGetUI/panel/buttons/countdownBtn/countdownTxt"), "(1s)");
    EXPECT_FALSE(popup->IsAcceptShown());
    ASSERT_TRUE(WaitForAccept(*popup));
    EXPECT_FALSE(game.FindNode("RedPointGetUI/panel/buttons/countdownBtn")->ActiveSelf());
    // The banner showed, so the buttons moved up onto their final place.
    EXPECT_TRUE(game.Log().Contains("ZZ[RedBlinkKit]: From = "));
}

TEST_F(RewardPopupsTest, AcceptWithAMoneyBarRainsCoinsThenTipsAndAnnounces)
{
    SpawnMoneyBar();
    RedPointGetUI::Open(7);
    auto* popup = Harness::WaitForScreen<RedPointGetUI>(game, UINameCode::RedPointGetUI);
    // The null check comes first, so WaitForAccept isn't given a popup that failed to open.
    ASSERT_TRUE(popup && WaitForAccept(*popup));
    ASSERT_TRUE(game.ClickNode("RedPointGetUI/panel/buttons/receiveBtn"));
    EXPECT_TRUE(game.Log().Contains("ZZ[RedPointGetUI]: Receive Button"));
    auto* rain = Harness::WaitForScreen<BezierRainUI>(game, UINameCode::BezierRainUI);
    ASSERT_NE(rain, nullptr);
    EXPECT_EQ(rain->FlyingCoinCount(), PointGetUIBase::RainCoinNum) << "the board rains nothing meanwhile";
    EXPECT_EQ(UIManager::GetUI(UINameCode::RedPointGetUI), nullptr) << "the popup closes at once";
    // The order matters here: the popup is already closed and the coins are still in the air, so
    // the count must be 0 until they land.
    EXPECT_EQ(g_redPointEvents, 0) << "announced when the coins land";
    // This waits out the coins' flight. The event and the tip are both due by then, and the tip
    // repeats the 7 passed to Open.
    Harness::StepSeconds(game, 1.6);
    EXPECT_EQ(g_redPointEvents, 1);
    EXPECT_NE(game.FindText("红包币+7"), nullptr);
}

TEST_F(RewardPopupsTest, AcceptWithoutAMoneyBarAnnouncesAtOnceWithoutRainOrTip)
{
    RemoveMoneyBar();
    DrawPointGetUI::Open(3);
    auto* popup = Harness::WaitForScreen<DrawPointGetUI>(game, UINameCode::DrawPointGetUI);
    ASSERT_TRUE(popup && WaitForAccept(*popup));
    ASSERT_TRUE(game.ClickNode("DrawPointGetUI/panel/buttons/receiveBtn"));
    EXPECT_EQ(g_drawPointEvents, 1);
    EXPECT_TRUE(game.Log().Contains("ZZ[DrawPointGetUI]: [RedPointGetUI] Animation"));
    // The wait is longer than the coin flight in the test above, so a late rain, tip or second
    // event would be caught by the checks that follow.
    Harness::StepSeconds(game, 2);
    EXPECT_EQ(UIManager::GetUI(UINameCode::BezierRainUI), nullptr);
    EXPECT_EQ(game.FindText("提现币+3"), nullptr);
    EXPECT_EQ(g_drawPointEvents, 1);
}

TEST_F(RewardPopupsTest, HintTellsHowFarTheNextWithdrawalIs)
{
    const auto gear = ClientDataManager::TlbDailyDrawManager().WithdrawTd();
    ASSERT_NE(gear, nullptr) << "the tables have a daily withdraw gear";
    auto& currency = ClientDataManager::CurrencyManager();
    // The gear's cash amount is turned into red points. With the balance at needed - 3.5 the hint
    // must name a gap of 3.5, and the second grant of 3.5 closes the gap exactly.
    const float needed = static_cast<float>(RedCurrencyUtils::GetExchangedRedPoint(gear->CashOutMoneyDouble));
    currency.LocalIncreaseRedPoint(needed - 3.5f, true);
    RedPointGetUI::Open(1);
    ASSERT_NE(Harness::WaitForScreen<RedPointGetUI>(game, UINameCode::RedPointGetUI), nullptr);
    EXPECT_EQ(Label("RedPointGetUI/panel/hintTxt"), "还差3.5红包币可提现");

    currency.LocalIncreaseRedPoint(3.5f, true);
    RedPointGetUI::Open(1);
    game.Step();
    // The label shows the link text as Strings::Shown renders it, so the expected value has to
    // take the same path. With nothing left to earn, the link replaces the distance.
    EXPECT_EQ(Label("RedPointGetUI/panel/hintTxt"), Engine::Strings::Shown(std::string(PointGetUIBase::LinkText)));

    const int coins = gear->CashOutCoin;
    // A gear of one coin would make coins - 1 zero, leaving no grant to show. With a gear of 10,
    // for example, the player holds 9 and the hint says 1 is missing.
    ASSERT_GT(coins, 1);
    currency.OnSyncServerDrawPoint(coins - 1, 1);
    ASSERT_NE(Harness::WaitForScreen<DrawPointGetUI>(game, UINameCode::DrawPointGetUI), nullptr);
    EXPECT_EQ(Label("DrawPointGetUI/panel/hintTxt"), "还差1提现币可提现");
}

TEST_F(RewardPopupsTest, TappingTheLinkOpensWithdrawAndAccepts)
{
    RemoveMoneyBar();
    RedPointGetUI::Open(2);
    ASSERT_NE(Harness::WaitForScreen<RedPointGetUI>(game, UINameCode::RedPointGetUI), nullptr);
    auto* hint = game.FindNode("RedPointGetUI/panel/hintTxt")->GetComponent<Engine::UI::Text>();
    // The link is written in directly, so the test doesn't depend on the balance having reached a
    // withdraw gear.
    hint->SetText(std::string(PointGetUIBase::LinkText));
    const auto at = Harness::LinkCentre(*hint, "withdraw");
    // The link's position is optional, so it must be known to exist before the click uses it.
    ASSERT_TRUE(at.has_value());
    game.Click(*at);
    game.Step(3);
    EXPECT_TRUE(game.Log().Contains("ZZ[RedPointGetUI]: Withdraw Link"));
    EXPECT_TRUE(UIManager::IsUIOpen(UINameCode::WithdrawInfoUI));
    EXPECT_EQ(UIManager::GetUI(UINameCode::RedPointGetUI), nullptr);
    // Tapping the link takes the accept path too. With no money bar the event comes at once, and a
    // count of exactly 1 shows that closing the popup doesn't announce again.
    EXPECT_EQ(g_redPointEvents, 1);
}

}  // namespace
