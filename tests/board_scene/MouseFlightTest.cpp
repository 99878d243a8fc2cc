// A caught mouse on the board: it pays and counts only when its flight
// reaches the cattery (the money bar counting it in), lands at once for a player who reduced motion, and a
// flight whose board closed gives its place under the daily cap back.
#include "ClientDataManager.h"
#include "CoinContainer.h"
#include "GlobalParamManager.h"
#include "MouseCatch.h"
#include "feel/PlayFeel.h"
#include "harness/BoardFixture.h"

namespace BoardTest {
namespace {

using Velkgame::Board::CoinContainer;
using Velkgame::CatPlay::MouseCatch;

class MouseFlightTest : public BoardFixture {
protected:
    static float RedPoint() { return Velkgame::Economy::ClientDataManager::CurrencyManager().RedPoint(); }
    static int MouseNum() { return CatManager::Instance().Data().MouseNum; }
};

TEST_F(MouseFlightTest, AMousePaysAndCountsWhenItReachesTheCattery)
{
    Start({{1, 1}}, 0);
    UnitAt(1)->SetEnabled(false);  // no output of its own during the test
    // A balance no other label shows.
    Velkgame::Economy::ClientDataManager::CurrencyManager().LocalIncreaseRedPoint(4321);
    game.Step();
    const float before = RedPoint();
    CoinContainer::GenMouseUnit({0, 0}, MouseCatch::MouseRedPoint);
    game.Step(60);  // the 0.2 s delay, the rise and the wait: still in the air
    EXPECT_FLOAT_EQ(RedPoint(), before);
    EXPECT_EQ(MouseNum(), 0);
    game.StepUntil([] { return MouseNum() == 1; }, 120);
    EXPECT_FLOAT_EQ(RedPoint(), before + MouseCatch::MouseRedPoint);
    EXPECT_EQ(MouseNum(), 1);
    // The money bar counts the red point in while its icon flies there.
    const std::string shownBefore = std::to_string(static_cast<int>(before));
    const std::string shownAfter = std::to_string(static_cast<int>(before + MouseCatch::MouseRedPoint));
    game.Step(3);
    EXPECT_NE(game.FindText(shownBefore), nullptr);
    game.Step(150);
    EXPECT_NE(game.FindText(shownAfter), nullptr);
}

TEST_F(MouseFlightTest, AMouseLandsAtOnceForAPlayerWhoReducedMotion)
{
    Start({{1, 1}}, 0);
    UnitAt(1)->SetEnabled(false);
    Velkgame::Core::PlayFeel::SetIsReducedMotion(true);
    const float before = RedPoint();
    CoinContainer::GenMouseUnit({0, 0}, MouseCatch::MouseRedPoint);
    EXPECT_FLOAT_EQ(RedPoint(), before + MouseCatch::MouseRedPoint);
    EXPECT_EQ(MouseNum(), 1);
}

TEST_F(MouseFlightTest, AFlightWhoseBoardClosedFreesItsPlaceUnderTheCap)
{
    Start({{1, 30}}, 0);
    UnitAt(1)->SetEnabled(false);
    const int cap = static_cast<int>(Velkgame::Tables::GlobalParamManager::Instance().Cat_Mouse_Num_Daily());
    CatManager& cats = CatManager::Instance();
    cats.Data().MouseNum = cap - 1;
    // Outputs of the lone cat until it catches the day's last mouse.
    const auto row = CatManager::GetCatTableDataItem(30);
    const auto cattery = cats.GetCatteryTableDataItem();
    int caught = 0;
    for (int i = 0; i < 100 && caught == 0; ++i) caught = MouseCatch::CatchAtOutput(*row, *cattery);
    ASSERT_EQ(caught, 1);
    CoinContainer::GenMouseUnit({0, 0}, MouseCatch::MouseRedPoint);
    EXPECT_TRUE(MouseCatch::IsDayCaught());
    game.Step(10);
    Engine::GameObject::Destroy(CoinContainer::Current()->gameObject());
    game.Step(300);
    EXPECT_EQ(MouseNum(), cap - 1);
    EXPECT_FALSE(MouseCatch::IsDayCaught());
}

}  // namespace
}  // namespace BoardTest
