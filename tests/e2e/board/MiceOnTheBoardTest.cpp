// Mice on the real game: a full board left to play earns, within what is
// in flight, the red points its cattery panel shows per second, counts
// them, keeps the stored count and red points in step for a kill at any
// moment, and stops at the daily cap with the panel saying so.
#include <nlohmann/json.hpp>

#include "ClientDataManager.h"
#include "GlobalParamManager.h"
#include "MouseCatch.h"
#include "Strings.h"
#include "cat/CatteryUI.h"
#include "harness/BoardFixture.h"

namespace BoardTest {
namespace {

using Velkgame::CatPlay::MouseCatch;

class MiceOnTheBoardTest : public BoardFixture {
protected:
    void StartFullBoard()
    {
        std::map<int, int> board;
        for (int slot = 1; slot <= 12; ++slot) board[slot] = 10;
        Start(board, 0);
    }
    static float RedPoint() { return Velkgame::Economy::ClientDataManager::CurrencyManager().RedPoint(); }
    static int MouseNum() { return CatManager::Instance().Data().MouseNum; }
    // Stored red points minus the stored mice count: what the mice did not pay.
    float StoredRedPointBesideMice() const
    {
        const auto cat = nlohmann::json::parse(game.ReadRecord("Cat").value_or("{}"));
        const auto currency = nlohmann::json::parse(game.ReadRecord("ClientCurrency").value_or("{}"));
        return currency.value("RedPoint", 0.0f) - static_cast<float>(cat.value("MouseNum", 0));
    }
};

TEST_F(MiceOnTheBoardTest, TenMinutesOfAFullBoardEarnWhatThePanelShowsAndStayInStep)
{
    StartFullBoard();
    CatManager& cats = CatManager::Instance();
    const float redPoint = RedPoint();
    const int mice = MouseNum();
    const float besides = StoredRedPointBesideMice();
    double shown = 0;
    for (int second = 0; second < 600; ++second) {
        shown += cats.AutoMouseMaxOutputSumNumPerSec();
        game.Step(60);
        // A kill at any second finds the count and its red points together.
        if (second % 37 == 0) {
            ASSERT_FLOAT_EQ(StoredRedPointBesideMice(), besides) << "second " << second;
        }
    }
    const int caught = MouseNum() - mice;
    std::printf("panel %.1f mice over ten minutes, %d landed\n", shown, caught);
    ASSERT_GT(shown, 50);
    // Short by the mice still in the air (under two seconds of them).
    EXPECT_NEAR(caught, shown, 0.03 * shown + 1);
    EXPECT_FLOAT_EQ(RedPoint() - redPoint, static_cast<float>(caught) * MouseCatch::MouseRedPoint);
}

TEST_F(MiceOnTheBoardTest, AtTheDailyCapNoMoreAreCaughtAndThePanelSaysSo)
{
    StartFullBoard();
    const int cap = static_cast<int>(Velkgame::Tables::GlobalParamManager::Instance().Cat_Mouse_Num_Daily());
    CatManager::Instance().Data().MouseNum = cap - 5;
    game.Step(120 * 60);
    EXPECT_EQ(MouseNum(), cap);
    Velkgame::Screens::CatteryUI::Open();
    game.Step(5);
    EXPECT_NE(game.FindText(Engine::Strings::Shown(std::string(Velkgame::Screens::CatteryUI::DayCaughtSpeedText))),
              nullptr);
    EXPECT_NE(game.FindText(Engine::Strings::Shown(std::string(Velkgame::Screens::CatteryUI::DayCaughtText))), nullptr);
}

}  // namespace
}  // namespace BoardTest
