// A full screen opening over the board lands everything in the air at once:
// the cats' fish and mice are paid then, exactly once, the lucky cat's gift
// stands at its place, and the cattery's icons stop flying and start no new
// flight while the screen is open.
#include "ClientDataManager.h"
#include "CoinContainer.h"
#include "MouseCatch.h"
#include "UnitCattery.h"
#include "harness/BoardFixture.h"
#include "red/IconFlyUI.h"

namespace BoardTest {
namespace {

using Velkgame::Board::CoinContainer;
using Velkgame::CatPlay::MouseCatch;
using Velkgame::Screens::IconFlyUI;

class FullScreenLandingTest : public BoardFixture {
protected:
    static float RedPoint() { return Velkgame::Economy::ClientDataManager::CurrencyManager().RedPoint(); }
    static int MouseNum() { return CatManager::Instance().Data().MouseNum; }
    static int UnitsInTheAir()
    {
        CoinContainer* c = CoinContainer::Current();
        return c ? c->BallPool().CountActive() + c->MousePool().CountActive() : 0;
    }
    void OpenFullScreen()
    {
        UIManager::OpenUI(UINameCode::WithdrawInfoUI);
        ASSERT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::WithdrawInfoUI); }, 30));
        game.Step(2);
    }
};

TEST_F(FullScreenLandingTest, FishAndMiceInTheAirArePaidOnceWhenAFullScreenOpens)
{
    Start({{1, 1}}, 0);
    UnitAt(1)->SetEnabled(false);  // no output of its own during the test
    game.Step();
    const float redBefore = RedPoint();
    CoinContainer::GenGoldUnit({0, 0}, 7);
    CoinContainer::GenGoldUnit({0, 0}, 5);
    CoinContainer::GenMouseUnit({0, 0}, MouseCatch::MouseRedPoint);
    game.Step(30);  // rising: nothing paid yet
    ASSERT_EQ(UnitsInTheAir(), 3);
    ASSERT_DOUBLE_EQ(FishManager::Instance().FishNum(), 0);

    OpenFullScreen();
    EXPECT_EQ(UnitsInTheAir(), 0);
    EXPECT_DOUBLE_EQ(FishManager::Instance().FishNum(), 12);
    EXPECT_FLOAT_EQ(RedPoint(), redBefore + MouseCatch::MouseRedPoint);
    EXPECT_EQ(MouseNum(), 1);
    // The landed cattery sends no icon over the open screen.
    ASSERT_NE(IconFlyUI::Instance(), nullptr);
    EXPECT_EQ(IconFlyUI::Instance()->FlyingIconCount(), 0);

    // The flights' own time runs out and closing the screen changes nothing:
    // nothing is paid a second time.
    game.Step(300);
    UIManager::CloseUI(UINameCode::WithdrawInfoUI);
    game.Step(120);
    EXPECT_DOUBLE_EQ(FishManager::Instance().FishNum(), 12);
    EXPECT_FLOAT_EQ(RedPoint(), redBefore + MouseCatch::MouseRedPoint);
    EXPECT_EQ(MouseNum(), 1);
}

TEST_F(FullScreenLandingTest, AFlightStartedUnderAnOpenFullScreenIsPaidOnceWhenItLands)
{
    Start({{1, 1}}, 0);
    UnitAt(1)->SetEnabled(false);
    OpenFullScreen();
    CoinContainer::GenGoldUnit({0, 0}, 7);
    game.Step(30);
    EXPECT_EQ(UnitsInTheAir(), 1) << "a screen already open lands nothing";
    game.Step(300);
    EXPECT_DOUBLE_EQ(FishManager::Instance().FishNum(), 7);
}

TEST_F(FullScreenLandingTest, TheCatterysIconsEndWhenAFullScreenOpens)
{
    Start({{1, 1}}, 0);
    UnitAt(1)->SetEnabled(false);
    IconFlyUI* layer = IconFlyUI::Instance();
    ASSERT_NE(layer, nullptr);
    layer->PlaySpinUp(IconFlyUI::IconType::fish, {300, 600}, 80);
    ASSERT_GT(layer->PlayLineFly(IconFlyUI::IconType::rp, {300, 600}, {600, 60}, 80), 0);
    game.Step(10);
    ASSERT_GT(layer->FlyingIconCount(), 1);
    OpenFullScreen();
    EXPECT_EQ(layer->FlyingIconCount(), 0);
    // Nothing starts while it is open; once it closes, icons fly again.
    EXPECT_EQ(layer->PlayLineFly(IconFlyUI::IconType::rp, {300, 600}, {600, 60}, 80), 0);
    UIManager::CloseUI(UINameCode::WithdrawInfoUI);
    ASSERT_TRUE(game.StepUntil([] { return !UIManager::IsUIOpen(UINameCode::WithdrawInfoUI); }, 30));
    EXPECT_GT(layer->PlayLineFly(IconFlyUI::IconType::rp, {300, 600}, {600, 60}, 80), 0);
}

TEST_F(FullScreenLandingTest, TheLuckyCatsGiftStandsAtItsPlaceWhenAFullScreenOpens)
{
    Start({{1, 1}}, 0);
    const Velkgame::Cat::CatSlot slot = CatManager::Instance().AddLuckyFreeCat();
    CatController::ShowGiftedCat(slot);
    UnitCat* unit = UnitAt(slot.CatIndex);
    ASSERT_NE(unit, nullptr);
    ASSERT_FALSE(unit->CanDrag) << "in flight";
    const Engine::Vec2 from = unit->gameObject()->Position();
    game.Step(3);
    OpenFullScreen();
    EXPECT_TRUE(unit->CanDrag);
    EXPECT_TRUE(unit->CanMove);
    const Engine::Vec2 landed = unit->gameObject()->Position();
    EXPECT_GT(Engine::Vec2::Distance(landed, from), 0.01f);
    // It has arrived: the flight moves it no further.
    unit->CanMove = false;
    game.Step(60);
    EXPECT_EQ(unit->gameObject()->Position(), landed);
}

}  // namespace
}  // namespace BoardTest
