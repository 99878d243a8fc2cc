// The coin rain, the icon-fly layer and the blink kit on the real game: the
// rain's callback time with and without coins, its coins' icon and their
// return to the pool, one to three line-fly icons, the spin-up's rise, and
// the kit's placement with and without blinking, and the full frame rate
// a rain holds.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GameObject.h"
#include "Random.h"
#include "feel/PlayFeel.h"
#include "harness/HomeHelpers.h"
#include "home/RedBlinkKit.h"
#include "red/BezierRainUI.h"
#include "red/IconFlyUI.h"
#include "tween/TweenManager.h"
#include "widgets/RectTransform.h"
#include "widgets/Text.h"

namespace {

using namespace Velkgame::Core;
using namespace Velkgame::Screens;

// The shown icons of one type below a layer (the board flies its own too).
template <class TIcon>
std::vector<TIcon*> ShownIcons(Engine::GameObject* layer, FlyingIconType type)
{
    // Icons are told apart by the sprite tag in their text, so an index of 4 would look for
    // "<sprite=4>". This keeps icons of another type on the same layer out of the count.
    const std::string text = "<sprite=" + std::to_string(SpriteIndexOf(type)) + ">";
    std::vector<TIcon*> icons;
    // Only direct children are searched, and inactive ones are skipped because they are icons
    // waiting in the pool.
    for (int i = 0; i < layer->ChildCount(); ++i) {
        auto* icon = layer->GetChild(i)->GetComponent<TIcon>();
        if (icon && icon->gameObject()->ActiveSelf() && icon->IconText() == text) icons.push_back(icon);
    }
    return icons;
}

// Googletest builds a new fixture for each test, so each one gets its own game, already standing
// on the home screen when the body starts.
class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override { Harness::BootToHome(game); }
    Harness::GameHarness game;
};

TEST_F(EffectsTest, RainCallsBackOneAndAHalfSecondsAfterLaunchEvenWithoutCoins)
{
    // Both passes share one game, so the second also shows that the layer can be used again after
    // a rain of no coins.
    for (int coins : {0, 15}) {
        int called = 0;
        // The callback holds a reference to a counter local to this pass, so it has to have fired
        // before the pass ends. The waits below see to that.
        BezierRainUI::Play(BezierRainUI::CoinType::rp, coins, {360, 900}, 100, 40, {600, 60}, [&called] { ++called; });
        auto* rain = Harness::WaitForScreen<BezierRainUI>(game, UINameCode::BezierRainUI);
        ASSERT_NE(rain, nullptr);
        EXPECT_EQ(ShownIcons<BezierRainCoin>(rain->gameObject(), FlyingIconType::rp).size(),
                  static_cast<std::size_t>(coins));
        // The two waits bracket the callback: at 1.4 s it must not have come, at 1.6 s it must
        // have come exactly once.
        Harness::StepSeconds(game, 1.4);
        EXPECT_EQ(called, 0) << coins;
        Harness::StepSeconds(game, 0.2);
        EXPECT_EQ(called, 1) << coins;
        // Coins take at most 0.5 s of delay and 1.5 s of flight.
        Harness::StepSeconds(game, 0.6);
        // By now 1.4 + 0.2 + 0.6 = 2.2 s have gone by, more than the longest 0.5 + 1.5 = 2.0 s a
        // coin can need.
        EXPECT_TRUE(ShownIcons<BezierRainCoin>(rain->gameObject(), FlyingIconType::rp).empty()) << coins;
    }
}

TEST_F(EffectsTest, RainCoinsShowTheirTypesIconAndLandOnTheTarget)
{
    BezierRainUI::Play(BezierRainUI::CoinType::cash, 1, {360, 900}, 0, 0, {600, 60}, {});
    auto* rain = Harness::WaitForScreen<BezierRainUI>(game, UINameCode::BezierRainUI);
    ASSERT_NE(rain, nullptr);
    const auto coins = ShownIcons<BezierRainCoin>(rain->gameObject(), FlyingIconType::cash);
    ASSERT_EQ(coins.size(), 1u);
    BezierRainCoin* coin = coins.front();
    Engine::Vec2 last;
    game.StepUntil(
        [&] {
            // The position is stored before the active check, so the step on which the coin
            // disappears still leaves its landing point in last.
            last = coin->ScreenPos();
            return !coin->gameObject()->ActiveSelf();
        },
        200);
    EXPECT_NEAR(last.x, 600, 1);
    EXPECT_NEAR(last.y, 60, 1);
}

TEST_F(EffectsTest, AFullScreenOpeningOverARainLandsItsCoinsAtOnce)
{
    int called = 0;
    BezierRainUI::Play(BezierRainUI::CoinType::rp, 15, {360, 900}, 100, 40, {600, 60}, [&called] { ++called; });
    auto* rain = Harness::WaitForScreen<BezierRainUI>(game, UINameCode::BezierRainUI);
    ASSERT_NE(rain, nullptr);
    // After 0.6 s the longest delay of 0.5 s is over, while the shortest flight of 1 s has not
    // ended, so all 15 coins are in the air when the new screen opens.
    Harness::StepSeconds(game, 0.6);
    const auto flying = ShownIcons<BezierRainCoin>(rain->gameObject(), FlyingIconType::rp);
    ASSERT_EQ(flying.size(), 15u);
    UIManager::OpenUI(UINameCode::WithdrawInfoUI);
    ASSERT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::WithdrawInfoUI); }, 30));
    game.Step(2);
    // The pointers were collected before the screen opened, so the same coins are checked even
    // though ShownIcons might no longer list them.
    for (BezierRainCoin* coin : flying) {
        EXPECT_TRUE(coin->grounded);
        EXPECT_EQ(coin->gameObject()->localScale.x, 0) << "no coin drawn over the new screen";
    }
    // The rain's own end still comes, and its coins go back to the pool.
    Harness::StepSeconds(game, 1.6);
    // A count of exactly 1 shows that landing the coins early neither loses the rain's callback
    // nor fires it twice.
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(ShownIcons<BezierRainCoin>(rain->gameObject(), FlyingIconType::rp).empty());
}

TEST_F(EffectsTest, WithReducedMotionFlightsLandAtOnce)
{
    // Set before Play, so the rain is launched with the switch already on.
    PlayFeel::SetIsReducedMotion(true);
    int called = 0;
    BezierRainUI::Play(BezierRainUI::CoinType::rp, 15, {360, 900}, 100, 40, {600, 60}, [&called] { ++called; });
    auto* rain = Harness::WaitForScreen<BezierRainUI>(game, UINameCode::BezierRainUI);
    ASSERT_NE(rain, nullptr);
    game.Step();
    EXPECT_EQ(called, 1) << "landed on its first frame";
    EXPECT_TRUE(ShownIcons<BezierRainCoin>(rain->gameObject(), FlyingIconType::rp).empty());

    IconFlyUI::Open();
    auto* layer = Harness::WaitForScreen<IconFlyUI>(game, UINameCode::IconFlyUI);
    ASSERT_NE(layer, nullptr);
    // The return value is the number of icons launched, so 0 means the flight was skipped and not
    // merely shortened.
    EXPECT_EQ(layer->PlayLineFly(IconFlyUI::IconType::ball, {200, 700}, {100, 60}, 50), 0);
    layer->PlaySpinUp(IconFlyUI::IconType::fish, {200, 700}, 50);
    EXPECT_EQ(layer->FlyingIconCount(), 0);
    // The switch is set through the PlayFeel class and not through this test's game, so it is put
    // back by hand.
    PlayFeel::SetIsReducedMotion(false);
}

TEST_F(EffectsTest, LineFlyLaunchesOneToThreeIconsThatReturnToThePool)
{
    IconFlyUI::Open();
    auto* layer = Harness::WaitForScreen<IconFlyUI>(game, UINameCode::IconFlyUI);
    ASSERT_EQ(layer, IconFlyUI::Instance());
    std::set<int> seen;
    // The number of icons varies from launch to launch. If 1, 2 and 3 are equally likely, 40
    // launches miss a given one with a chance of (2/3)^40, about 1 in 11 million, so the check on
    // the full set below is steady.
    for (int i = 0; i < 40; ++i) {
        const int n = layer->PlayLineFly(IconFlyUI::IconType::ball, {200, 700}, {100, 60}, 50);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 3);
        seen.insert(n);
        EXPECT_EQ(ShownIcons<IconFlyCell>(layer->gameObject(), FlyingIconType::ball).size(),
                  static_cast<std::size_t>(n));
        // The wait has to outlast the flight. Icons still shown from one pass would be added to
        // the next pass's count and break the comparison with n.
        Harness::StepSeconds(game, 1.4);
        EXPECT_TRUE(ShownIcons<IconFlyCell>(layer->gameObject(), FlyingIconType::ball).empty());
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST_F(EffectsTest, SpinUpRisesByItsDistanceAndTurnsOnce)
{
    IconFlyUI::Open();
    auto* layer = Harness::WaitForScreen<IconFlyUI>(game, UINameCode::IconFlyUI);
    ASSERT_NE(layer, nullptr);
    layer->PlaySpinUp(IconFlyUI::IconType::ball, {300, 600}, 80);
    const auto cells = ShownIcons<IconFlyCell>(layer->gameObject(), FlyingIconType::ball);
    ASSERT_EQ(cells.size(), 1u);
    IconFlyCell* cell = cells.front();
    // Half a second is the middle of the motion. The turn is drawn through the x scale, which goes
    // from 1 to -1 at half a turn, and the rise has covered 80 / 2 = 40, so y is 600 - 40 = 560.
    Harness::StepSeconds(game, 0.5);
    EXPECT_NEAR(cell->gameObject()->localScale.x, -1, 0.1) << "half a turn shows its back";
    EXPECT_NEAR(cell->ScreenPos().y, 560, 3);
    Harness::StepSeconds(game, 0.6);
    EXPECT_FALSE(cell->gameObject()->ActiveSelf());
    // Screen y grows downwards, so a full rise of 80 ends at 600 - 80 = 520. The position can
    // still be read after the cell is switched off.
    EXPECT_NEAR(cell->ScreenPos().y, 520, 0.5);
}

// A reward's coin rain, which the eye follows after a tap, keeps the
// display's full rate while its coins fly and gives it back once they land.
// The icon flights of the idle board (every fish that reaches the cattery)
// are part of the idle motion and keep the idle rate.
TEST_F(EffectsTest, ARainHoldsTheFullRateUntilItLandsAndIdleFlightsDoNot)
{
    auto& tweens = Engine::TweenManager::Instance();
    // If the idle board already held the full rate, the checks below could not be put down to the
    // rain.
    ASSERT_FALSE(tweens.FullRateRunning());
    BezierRainUI::Play(BezierRainUI::CoinType::rp, 5, {360, 900}, 100, 40, {600, 60}, {});
    game.Step();
    EXPECT_TRUE(tweens.FullRateRunning());
    // Coins take at most 0.5 s of delay and 1.5 s of flight, at least 1 s.
    Harness::StepSeconds(game, 0.9);
    EXPECT_TRUE(tweens.FullRateRunning()) << "still flying";
    // 0.9 + 1.3 = 2.2 s after the launch, beyond the 2.0 s the last coin can take.
    Harness::StepSeconds(game, 1.3);
    EXPECT_FALSE(tweens.FullRateRunning()) << "landed";

    IconFlyUI::Open();
    auto* layer = Harness::WaitForScreen<IconFlyUI>(game, UINameCode::IconFlyUI);
    ASSERT_NE(layer, nullptr);
    layer->PlaySpinUp(IconFlyUI::IconType::fish, {200, 700}, 50);
    layer->PlayLineFly(IconFlyUI::IconType::fish, {200, 700}, {100, 60}, 50);
    game.Step();
    // Makes sure icons really are in flight when the rate is read; with none flying, the next
    // check would hold for the wrong reason.
    EXPECT_GT(layer->FlyingIconCount(), 0);
    EXPECT_FALSE(tweens.FullRateRunning());
}

// The ends share one anchor and differ only in pos, 20 and -80, which the tests read back from the
// part. The part has no pos of its own, so either value can only come from the kit.
std::string KitTemplate(bool blink)
{
    return std::string(R"({"name": "Kit", "rect": {"anchor": [0.5, 0.5], "size": [400, 400]},
        "components": [{"type": "RedBlinkKit", "from": "from", "to": "to", "part": "part", "blinkEnable": )") +
           (blink ? "true" : "false") + R"(}],
        "children": [{"name": "from", "rect": {"anchor": [0.5, 1], "pos": [0, 20], "size": [100, 40]}},
                     {"name": "to", "rect": {"anchor": [0.5, 1], "pos": [0, -80], "size": [100, 40]}},
                     {"name": "part", "rect": {"anchor": [0.5, 0.5], "size": [100, 40]}}]})";
}

TEST_F(EffectsTest, KitWithoutBlinkGoesToItsEndAtOnceAndNeverSeesABanner)
{
    Engine::GameObject* kit = Harness::Spawn(KitTemplate(false));
    game.Step();
    auto* part = kit->Find("part")->GetComponent<Engine::UI::RectTransform>();
    // One frame after spawning the part already stands at the end position, with no wait for a
    // banner.
    EXPECT_EQ(part->anchoredPosition().y, -80);
    EXPECT_TRUE(game.Log().Contains("ZZ[RedBlinkKit]: To = (0.00, -80.00)"));
    Harness::StepSeconds(game, 3);
    EXPECT_FALSE(kit->GetComponent<RedBlinkKit>()->IsBannerDisplay());
}

TEST_F(EffectsTest, BlinkMovesThePartOnceTheBannerShowsAndCountsInterstitials)
{
    // The count belongs to the class and may not start at zero, so the test works from its value
    // before this kit is spawned.
    const int before = RedBlinkKit::BlinkCount();
    Engine::GameObject* kit = Harness::Spawn(KitTemplate(true));
    game.Step();
    auto* part = kit->Find("part")->GetComponent<Engine::UI::RectTransform>();
    EXPECT_EQ(part->anchoredPosition().y, 20);
    EXPECT_TRUE(game.Log().Contains("ZZ[RedBlinkKit]: From = (0.00, 20.00)"));
    // The part rests at its start for 0.9 s and has moved by 1.2 s, which places the banner at
    // about one second.
    Harness::StepSeconds(game, 0.9);
    EXPECT_EQ(part->anchoredPosition().y, 20);
    Harness::StepSeconds(game, 0.3);
    EXPECT_TRUE(kit->GetComponent<RedBlinkKit>()->IsBannerDisplay());
    EXPECT_EQ(part->anchoredPosition().y, -80);
    Harness::StepSeconds(game, 0.2);
    EXPECT_EQ(RedBlinkKit::BlinkCount(), before + 1);
    // An interstitial goes with every third blink, counted from the first: with 0, 3 or 6 blinks
    // before, the log must show one, and with 1, 2 or 4 it must not. Comparing the two booleans
    // checks both directions, whatever the count was.
    EXPECT_EQ(before % 3 == 0, game.Log().Contains("ShowAdInter"));
}

}  // namespace
