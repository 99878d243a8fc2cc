// The mice the board's cats catch, on the models alone as the simulator
// plays them: the board earns what the cattery panel shows, a cat with a
// higher mouse rate catches more, the daily cap (with the day turning while
// the game runs), and the count and its red points reaching storage only
// together.
#include <gtest/gtest.h>

#include <map>

#include "BridgeEvents.h"
#include "CatManager.h"
#include "ClientCurrencyInfo.h"
#include "ClientDataManager.h"
#include "GameLoop.h"
#include "GlobalParamManager.h"
#include "MouseCatch.h"
#include "sim/ModelsFixture.h"
#include "storage/CurrentUser.h"
#include "storage/LocalStorageKeys.h"
#include "storage/StorageManager.h"
#include "ui/UIManager.h"

namespace SimTest {
namespace {

using Velkgame::Cat::CatManager;
using Velkgame::CatPlay::MouseCatch;
namespace Core = Velkgame::Core;
namespace Economy = Velkgame::Economy;
namespace Tables = Velkgame::Tables;

class MouseCatchTest : public ModelsFixture {
protected:
    MouseCatchTest() : ModelsFixture(5) {}

    static float RedPoint() { return Economy::ClientDataManager::CurrencyManager().RedPoint(); }

    static void FillBoard(const std::vector<int>& catIds)
    {
        for (const auto& [slot, catId] : std::map<int, int>(Cats().CatPool().Items())) Cats().RemoveCat(slot);
        for (const int id : catIds) Cats().AddNewCat(id);
    }

    // `rounds` outputs of every cat, the caught mice landing at once;
    // answers the mice each cat id caught.
    static std::map<int, int> PlayRounds(int rounds)
    {
        std::map<int, int> caught;
        const auto cattery = Cats().GetCatteryTableDataItem();
        for (int r = 0; r < rounds; ++r) {
            for (const auto& [slot, catId] : std::map<int, int>(Cats().CatPool().Items())) {
                const auto row = CatManager::GetCatTableDataItem(catId);
                const int mice = MouseCatch::CatchAtOutput(*row, *cattery);
                for (int i = 0; i < mice; ++i) MouseCatch::Land(MouseCatch::MouseRedPoint);
                caught[catId] += mice;
            }
        }
        return caught;
    }

    static int StoredMouseNum()
    {
        const auto record =
            Core::StorageManager::LoadLocalDefault<Velkgame::Cat::CatStoData>(Core::CurrentUser::Id(),
                                                                              Core::LocalStorageKeys::CatStoKey);
        return record ? record->MouseNum : -1;
    }
    static float StoredRedPoint()
    {
        const auto record = Core::StorageManager::LoadLocalDefault<Economy::ClientCurrencyInfo>(
            Core::CurrentUser::Id(), Core::LocalStorageKeys::ClientCurrencyStoKey);
        return record ? record->RedPoint : -1;
    }
};

TEST_F(MouseCatchTest, TheBoardEarnsWhatThePanelShowsWithTheBonusAndTheBooster)
{
    const double interval = Tables::GlobalParamManager::Instance().Cat_Output_Interval_Sec();
    const struct {
        const char* board;
        std::vector<int> cats;
        int catteryLevel;
        bool doubleOutput;
    } cases[] = {
        {"twelve level-10 cats", std::vector<int>(12, 10), 4, false},
        {"twelve level-30 cats, double output", std::vector<int>(12, 30), 20, true},
        {"three mixed cats and the wild cat", {1, 15, 30, 34}, 1, false},
    };
    for (const auto& c : cases) {
        FillBoard(c.cats);
        Cats().Data().CatteryLevel = c.catteryLevel;
        Cats().MultipleOutputTicker().Timer = c.doubleOutput ? 1e6f : 0;
        Cats().Data().MouseNum = 0;
        const float before = RedPoint();
        const int rounds = 1000;
        std::map<int, int> caught = PlayRounds(rounds);
        int mice = 0;
        for (const auto& [id, n] : caught) mice += n;
        const double expected = Cats().AutoMouseMaxOutputSumNumPerSec() * interval * rounds;
        ASSERT_GT(expected, 100) << c.board;
        // Whole mice only: at most one mouse short of the gathered share.
        EXPECT_NEAR(mice, expected, 1.0) << c.board;
        EXPECT_EQ(Cats().Data().MouseNum, mice) << c.board;
        EXPECT_FLOAT_EQ(RedPoint() - before, static_cast<float>(mice) * MouseCatch::MouseRedPoint) << c.board;
        EXPECT_EQ(caught[34], 0) << "the wild cat produces nothing";
    }
}

TEST_F(MouseCatchTest, ACatWithAHigherMouseRateCatchesMore)
{
    // Level 1 shows 1 %, level 30 shows 11 %: six of each.
    std::vector<int> board(6, 1);
    board.insert(board.end(), 6, 30);
    FillBoard(board);
    Cats().Data().CatteryLevel = 20;
    const std::map<int, int> caught = PlayRounds(3000);
    const double low = CatManager::GetCatTableDataItem(1)->MousePercentage;
    const double high = CatManager::GetCatTableDataItem(30)->MousePercentage;
    ASSERT_LT(low, high);
    ASSERT_GT(caught.at(1), 0);
    EXPECT_NEAR(caught.at(30) / static_cast<double>(caught.at(1)), high / low, 0.2 * high / low);
}

TEST_F(MouseCatchTest, NoMouseIsCaughtPastTheDailyCapUntilTheDayTurns)
{
    const int cap = static_cast<int>(Tables::GlobalParamManager::Instance().Cat_Mouse_Num_Daily());
    FillBoard(std::vector<int>(12, 30));
    Cats().Data().CatteryLevel = 20;
    Cats().Data().MouseNum = cap - 2;
    // Mice in flight count: two reserved, none more.
    const auto row = CatManager::GetCatTableDataItem(30);
    const auto cattery = Cats().GetCatteryTableDataItem();
    int reserved = 0;
    for (int i = 0; i < 200; ++i) reserved += MouseCatch::CatchAtOutput(*row, *cattery);
    EXPECT_EQ(reserved, 2);
    EXPECT_TRUE(MouseCatch::IsDayCaught());
    // A flight that never lands gives its mouse back.
    MouseCatch::DropFlights(1);
    EXPECT_FALSE(MouseCatch::IsDayCaught());
    MouseCatch::Land(MouseCatch::MouseRedPoint);
    PlayRounds(50);
    EXPECT_EQ(Cats().Data().MouseNum, cap);
    EXPECT_TRUE(MouseCatch::IsDayCaught());
    EXPECT_FALSE(Cats().IsMouseLeft());

    // Past midnight, without a restart, the mice come back.
    _clock->Set(Engine::ToTicks({2027, 1, 5, 0, 0, 30}));
    EXPECT_GT(PlayRounds(50)[30], 0);
    EXPECT_LT(Cats().Data().MouseNum, 100);
    // Any save of the board from now on stores the new day's count, so a
    // kill does not bring yesterday's full count back.
    Cats().SaveData();
    EXPECT_EQ(StoredMouseNum(), 0);
}

TEST_F(MouseCatchTest, TheCountAndItsRedPointsAreStoredTogetherOrNotAtAll)
{
    FillBoard(std::vector<int>(12, 30));
    Cats().Data().CatteryLevel = 20;
    MouseCatch::Save();
    const int storedMice = StoredMouseNum();
    const float storedRedPoint = StoredRedPoint();
    PlayRounds(200);
    const int mice = Cats().Data().MouseNum - storedMice;
    ASSERT_GT(mice, 0);

    // Other writes of either record keep the mice not yet written out.
    Cats().SaveData();
    Economy::ClientDataManager::CurrencyManager().LocalIncreaseRedPoint(100, true);
    EXPECT_EQ(StoredMouseNum(), storedMice);
    EXPECT_FLOAT_EQ(StoredRedPoint(), storedRedPoint + 100);

    // The save timer writes both once its interval has passed, not before.
    Engine::GameLoop::Instance().Step(MouseCatch::SaveIntervalSeconds / 2);
    EXPECT_EQ(StoredMouseNum(), storedMice);
    Engine::GameLoop::Instance().Step(MouseCatch::SaveIntervalSeconds);
    EXPECT_EQ(StoredMouseNum(), storedMice + mice);
    EXPECT_FLOAT_EQ(StoredRedPoint(), storedRedPoint + 100 + static_cast<float>(mice));

    // A kill after more mice: the start finds the last written pair.
    PlayRounds(50);
    ASSERT_GT(Cats().Data().MouseNum, storedMice + mice);
    Start();
    EXPECT_EQ(Cats().Data().MouseNum, storedMice + mice);
    EXPECT_FLOAT_EQ(RedPoint(), storedRedPoint + 100 + static_cast<float>(mice));

    // Going to the background writes them at once.
    PlayRounds(50);
    const int counted = Cats().Data().MouseNum;
    const float paid = RedPoint();
    Engine::GameLoop::Instance().NotifySuspend();
    EXPECT_EQ(StoredMouseNum(), counted);
    EXPECT_FLOAT_EQ(StoredRedPoint(), paid);

    // A logout drops the account: the pending mice go with their red points
    // or are forgotten with them, never counted alone.
    PlayRounds(50);
    ASSERT_GT(Cats().Data().MouseNum, counted);
    Velkgame::Host::LogoutEvent::NotifyEvent();
    EXPECT_FALSE(Economy::ClientDataManager::CurrencyManager().IsLoaded());
    EXPECT_EQ(StoredMouseNum(), Cats().Data().MouseNum);
    EXPECT_FLOAT_EQ(StoredRedPoint() - paid, static_cast<float>(StoredMouseNum() - counted));
}

}  // namespace
}  // namespace SimTest
