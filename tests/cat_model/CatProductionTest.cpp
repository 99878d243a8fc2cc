// Production: fish and mice per output and per second, the double-output
// boost, the cattery level-up at its condition, and the offline award with
// its minimum, its maximum and a device clock set back.
#include <gtest/gtest.h>

#include <vector>

#include "CatModelFixture.h"
#include "storage/StorageManager.h"
#include "timer/TimerManager.h"
#include "timer/TimerStorageData.h"

namespace CatModelTest {
namespace {

using Velkgame::Core::TimerManager;
using Velkgame::Core::TimerStorageData;

class CatProductionTest : public CatModelFixture {
protected:
    // Cat 1 makes 5 fish a second, cat 2 makes 7; cat 3 is the wild cat.
    // Cattery: level 1 from 0 fish (+20 % fish, +10 % mice), level 2 from
    // 1000 fish (+50 %), level 3 from 5000.
    void SetUp() override
    {
        CatModelFixture::SetUp();
        OverrideGlobals({{"cat_output_interval_sec", "2"},
                         {"cat_mouse_per_rp", "0.5"},
                         {"cat_mouse_num_daily", "3"},
                         {"offline_time_min_sec", "300"},
                         {"offline_time_max_sec", "7200"}});
        CatTableDataItem seven = CatRow(2, 2);
        seven.GoldPerSecend = 7;
        CatTableDataItem wild = CatRow(3, 0, 3);
        wild.GoldPerSecend = 0;
        UseTables({CatRow(1, 1, 1, 2, 1, 1), seven, wild},
                  {CatteryRow(1, 0, 20, 10), CatteryRow(2, 1000, 50, 0), CatteryRow(3, 5000)});
        Manager().LoadData();
    }

    CatManager& Manager() { return CatManager::Instance(); }

    // The time record as a run that ended `secondsAgo` before now left it,
    // then the login that adds the time away.
    void LoginAfterBeingAway(double secondsAgo)
    {
        TimerStorageData timer;
        timer.LastTicks = Clock().NowTicks() - static_cast<Engine::Ticks>(secondsAgo * Engine::TicksPerSecond);
        StoreRecord("TimerStorageData", timer);
        TimerManager::Init();
    }
};

TEST_F(CatProductionTest, OneOutputAppliesTheCatteryBonusInSinglePrecision)
{
    const auto cat = *Manager().GetCatTableDataItem(1);
    const auto cattery = *Manager().GetCatteryTableDataItem();
    // 5 x 1.2 x 2, with 1.2 as a float.
    EXPECT_DOUBLE_EQ(Manager().GetAutoFishOutputNumPerProduce(cat, cattery), 5.0 * double(1.2f) * 2.0);
    EXPECT_NEAR(Manager().GetAutoFishOutputNumPerProduce(cat, cattery), 12.0, 1e-5);
}

TEST_F(CatProductionTest, DoubleOutputExactlyDoublesACatWithoutCatteryBonus)
{
    const auto cat = *Manager().GetCatTableDataItem(1);
    const auto plain = CatteryRow(9, 0, 0);
    const double normal = Manager().GetAutoFishOutputNumPerProduce(cat, plain);
    EXPECT_EQ(Manager().OutputRate(), 1.0f);
    Manager().MultipleOutputTicker().Timer = 10;
    EXPECT_EQ(Manager().OutputRate(), 2.0f);
    EXPECT_EQ(Manager().GetAutoFishOutputNumPerProduce(cat, plain), 2 * normal);
}

TEST_F(CatProductionTest, BoardFiguresSumEveryCatWithARowOverTheInterval)
{
    // The board holds cat 1 (the free first cat); add cat 2, the wild cat
    // and a cat whose row is gone.
    Manager().AddNewCat(2);
    Manager().AddNewCat(3);
    Manager().AddNewCat(404);
    const double fishPerSecond = (5.0 * double(1.2f) * 2.0 + 7.0 * double(1.2f) * 2.0) / 2.0;
    EXPECT_DOUBLE_EQ(Manager().AutoFishOutputSumNumPerSec(), fishPerSecond);
    EXPECT_EQ(Manager().AutoFishOutputSumPerSecText(), "14/秒");

    // Mice: 0.5 x 1.1 x 2 per output, for each of the three cats with a row.
    const float mice = 0.5f * (1.0f + 10 / 100.0f) * 2.0f;
    EXPECT_EQ(Manager().GetAutoMouseOutputNumPerProduce(*Manager().GetCatteryTableDataItem()), mice);
    EXPECT_DOUBLE_EQ(Manager().AutoMouseMaxOutputSumNumPerSec(), 3 * double(mice) / 2.0);
    EXPECT_EQ(Manager().AutoMouseMaxOutputSumPerSecText(), "1.7/秒");  // two digits of 1.65000005 (single precision)

    Manager().Data().CatteryLevel = 99;  // no row for the level
    EXPECT_EQ(Manager().AutoFishOutputSumNumPerSec(), 0);
    EXPECT_EQ(Manager().AutoMouseMaxOutputSumNumPerSec(), 0);
}

TEST_F(CatProductionTest, AnEmptyBoardProducesNothing)
{
    Manager().RemoveCat(1);
    EXPECT_EQ(Manager().AutoFishOutputSumNumPerSec(), 0);
    EXPECT_EQ(Manager().AutoFishOutputSumPerSecText(), "0/秒");
}

TEST_F(CatProductionTest, MiceLeftUntilTheDailyLimit)
{
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Manager().IsMouseLeft());
        Manager().IncreaseMouseNum();
    }
    EXPECT_FALSE(Manager().IsMouseLeft());
}

TEST_F(CatProductionTest, CatteryClimbsOneLevelPerCallAtItsCondition)
{
    EventCounter<CatManager::CatDataChangeEvent> events;

    // Each call answers whether the level rose: the caller's cue to refresh
    // the tasks that copy it.
    EXPECT_FALSE(Manager().CheckCatteryLevelUp(999.99));
    EXPECT_EQ(Manager().CatteryLevel(), 1);

    EXPECT_TRUE(Manager().CheckCatteryLevelUp(1000));  // exactly the condition
    EXPECT_EQ(Manager().CatteryLevel(), 2);
    EXPECT_EQ(events.Count(), 1);
    EXPECT_EQ((*StoredRecord("Cat"))["CatteryLevel"], 2);

    EXPECT_TRUE(Manager().CheckCatteryLevelUp(1e9));  // far beyond: still one level
    EXPECT_EQ(Manager().CatteryLevel(), 3);
    EXPECT_FALSE(Manager().CheckCatteryLevelUp(1e9));  // the last level has no next row
    EXPECT_EQ(Manager().CatteryLevel(), 3);
}

TEST_F(CatProductionTest, OfflineAwardPaysTheClampedTimeAndNothingForAClockSetBack)
{
    const double perSecond = Manager().AutoFishOutputSumNumPerSec();
    ASSERT_GT(perSecond, 0);
    const struct {
        const char* name;
        double away;
        bool available;
        double paidSeconds;
    } cases[] = {
        {"below the minimum", 299.5, false, 0},    {"exactly the minimum", 300, true, 300},
        {"between", 1234.9, true, 1234},  // whole seconds
        {"above the maximum", 100000, true, 7200}, {"clock set back", -3600, false, 0},
    };
    for (const auto& c : cases) {
        LoginAfterBeingAway(c.away);
        EXPECT_EQ(Manager().IsOfflineAwardAvailable(), c.available) << c.name;
        EXPECT_DOUBLE_EQ(Manager().GetOfflineFishAward(), perSecond * c.paidSeconds) << c.name;
        Manager().ClearOfflineTime();
        EXPECT_EQ(TimerManager::OfflineSeconds(), 0) << c.name;
    }
}

}  // namespace
}  // namespace CatModelTest
