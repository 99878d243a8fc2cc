// The lucky wheel's daily spins and the cash lottery's merge-earned draws:
// counts, rolls and what a spin or a draw pays.
#include <gtest/gtest.h>

#include "CatManager.h"
#include "ClientDataManager.h"
#include "EconomyFixture.h"
#include "WheelRows.h"
#include "WheelTableDataItem.h"
#include "events/CoreEvents.h"
#include "tablestore/TableManager.h"

namespace EconomyTest {
namespace {

using namespace Velkgame::Records;
using namespace Velkgame::Core;
using namespace Velkgame::Economy;

// Shared setup for the wheel and lottery tests. Each test calls InitData itself, so it can first
// set globals, merges or records that the load has to take in.
class WheelLotteryTest : public EconomyFixture {
protected:
    void SetUp() override
    {
        EconomyFixture::SetUp();
        // Runs after the base SetUp; the last test checks the lists the two managers hand out
        // against the rows of this table.
        TableManager::LoadTableSync<WheelTableDataItem>();
    }

    // Fills in only the fields that awarding looks at and leaves the rest at their defaults, so a
    // test can pair any award type with any award row without depending on the wheel table's
    // contents.
    static WheelTableDataItem Row(int id, int awardType, int awardValue)
    {
        WheelTableDataItem row;
        row.Id = id;
        row.AwardType = awardType;
        row.AwardValue = awardValue;
        return row;
    }
    // Asks the manager on each call instead of keeping a reference, so the balance is always the
    // current one.
    static float RedPoint() { return ClientDataManager::CurrencyManager().RedPoint(); }
};

TEST_F(WheelLotteryTest, OneFreeAndTwoVideoSpinsADay)
{
    // Set before InitData so that the load already sees the limits: 1 free + 2 video = 3 spins.
    SetGlobals({{"lucky_wheel_day_free_num", "1"}, {"lucky_wheel_day_video_num", "2"}});
    ClientDataManager::InitData();
    auto& wheel = ClientDataManager::DailyLuckyWheelManager();
    // Created after InitData, so the count below covers just the four IncreaseNum calls.
    EventCounter<LuckyWheelUpdateEvent> events;
    EXPECT_TRUE(wheel.IsWheelFreeNumLeft());
    EXPECT_EQ(wheel.LeftNum(), 3);
    // The free spin is used up first: 3 left becomes 2, both of them video spins.
    wheel.IncreaseNum();
    EXPECT_FALSE(wheel.IsWheelFreeNumLeft());
    EXPECT_TRUE(wheel.IsWheelVideoNumLeft());
    wheel.IncreaseNum();
    wheel.IncreaseNum();
    EXPECT_FALSE(wheel.IsWheelFreeNumLeft());
    EXPECT_FALSE(wheel.IsWheelVideoNumLeft());
    EXPECT_EQ(wheel.LeftNum(), 0);
    // A fourth call at the limit leaves Num at 3 but still raises the update event, which is why 4
    // events stand against 3 spins.
    wheel.IncreaseNum();
    EXPECT_EQ(wheel.Num(), 3) << "never beyond the day's limit";
    EXPECT_EQ(events.Count(), 4) << "the home button's dot hears every spin";
    // Read before Exit, so the spins themselves must have written the record, not the shutdown.
    EXPECT_EQ((*ReadRecord("ClientDailyLuckyWheel"))["Num"], 3);

    // Spins come back at the first load after midnight, not before.
    ClientDataManager::Exit();
    // One minute before midnight is still the same day, so the saved 3 spins count and none are
    // left. The manager is fetched again after each restart instead of through the earlier
    // reference.
    SetNow(2026, 6, 15, 23, 59);
    ClientDataManager::InitData();
    EXPECT_EQ(ClientDataManager::DailyLuckyWheelManager().LeftNum(), 0);
    ClientDataManager::Exit();
    SetNow(2026, 6, 16, 0, 0, 1);
    ClientDataManager::InitData();
    EXPECT_EQ(ClientDataManager::DailyLuckyWheelManager().LeftNum(), 3);
    EXPECT_TRUE(ClientDataManager::DailyLuckyWheelManager().IsWheelFreeNumLeft());
}

TEST_F(WheelLotteryTest, WheelPaysRedPointsOnlyForRedPointRows)
{
    ClientDataManager::InitData();
    auto& wheel = ClientDataManager::DailyLuckyWheelManager();
    // Award row 14 pays 300 to 800 red points.
    for (int i = 0; i < 20; ++i) {
        // The last argument names the award row that holds the range. The roll is random, so it is
        // repeated; the lower bound is included and the upper one is not.
        const int value = wheel.GetAwardRandomValue(Row(14, 1, 14));
        EXPECT_GE(value, 300);
        EXPECT_LT(value, 800);
    }
    // Points at the same award row 14 as above, so the 0 comes from award type 3 and not from a
    // missing range.
    EXPECT_EQ(wheel.GetAwardRandomValue(Row(12, 3, 14)), 0) << "the cash prize has no amount";

    // No award row 999 exists: the result is 0, and the log names the wheel row (11), not the
    // award row that was looked up.
    EXPECT_EQ(wheel.GetAwardRandomValue(Row(11, 1, 999)), 0);
    EXPECT_TRUE(_log->Contains("GetAwardRandomValue; awardTd==null; wheelTableId=11"));

    // Both rows carry the valid award row 14; if the award type were ignored, the balance would
    // rise by at least 300.
    wheel.RequestAward(Row(10, 4, 14));
    wheel.RequestAward(Row(12, 3, 14));
    EXPECT_FLOAT_EQ(RedPoint(), 0) << "fish and cash rows pay no red points here";
    // The balance is still 0 here, so after this call it equals the amount paid, which award row
    // 13 keeps from 100 up to but not including 300.
    wheel.RequestAward(Row(11, 1, 13));
    EXPECT_GE(RedPoint(), 100);
    EXPECT_LT(RedPoint(), 300);
    EXPECT_EQ(wheel.Num(), 0) << "paying does not count the spin";
}

TEST_F(WheelLotteryTest, LotteryDrawsFollowTheLifetimeMergeCount)
{
    SetGlobals({{"cash_lottery_cat_merge_num", "10"}});
    struct Case {
        int merges;
        int limit;
        int leftMergeNum;
    };
    // With 10 merges per draw, the limit is merges / 10 and the rest is 10 - merges % 10. 25
    // merges give 2 draws and 5 to go; 30 give 3 draws and a full 10 to go, not 0.
    const Case cases[] = {{0, 0, 10}, {9, 0, 1}, {10, 1, 10}, {25, 2, 5}, {30, 3, 10}};
    auto& cats = Velkgame::Cat::CatManager::Instance();
    ClientDataManager::InitData();
    auto& lottery = ClientDataManager::DailyCashLotteryManager();
    // The cases must stay in ascending order, because the loop can only raise the merge count,
    // never lower it.
    for (const Case& c : cases) {
        while (cats.MergeNum() < c.merges) cats.IncreaseMergeNum();
        lottery.UpdateSpecialCount();
        EXPECT_EQ(lottery.Limit(), c.limit) << c.merges << " merges";
        EXPECT_EQ(lottery.LeftMergeNum(), c.leftMergeNum) << c.merges << " merges";
    }
    // The earned draws are recounted at the next start, not read back.
    lottery.SaveLocally();
    ClientDataManager::Exit();
    // Written between Exit and InitData so that the next start reads it. The false limit of 99
    // must give way to 30 / 10 = 3, while Num 1 survives despite the old date, leaving 3 - 1 = 2.
    WriteRecord("ClientDailyCashLottery", {{"Num", 1}, {"Limit", 99}, {"LastUpdateTicks", At(2026, 1, 1)}});
    ClientDataManager::InitData();
    EXPECT_EQ(ClientDataManager::DailyCashLotteryManager().Limit(), 3);
    EXPECT_EQ(ClientDataManager::DailyCashLotteryManager().LeftNum(), 2) << "no reset: the used draw stays used";
}

TEST_F(WheelLotteryTest, ADrawUsesItsChanceAndPaysOnlyRedPointRows)
{
    SetGlobals({{"cash_lottery_cat_merge_num", "10"}});
    // The 20 merges are made before InitData, so loading alone must work out the 2 earned draws;
    // UpdateSpecialCount is not called here.
    auto& cats = Velkgame::Cat::CatManager::Instance();
    while (cats.MergeNum() < 20) cats.IncreaseMergeNum();
    ClientDataManager::InitData();
    auto& lottery = ClientDataManager::DailyCashLotteryManager();
    ASSERT_TRUE(lottery.IsLotteryAvaliable());
    EventCounter<CashLotteryUpdateEvent> events;

    lottery.RequestAward(Row(2, 3, 0));
    EXPECT_EQ(lottery.Num(), 1);
    EXPECT_FLOAT_EQ(RedPoint(), 0) << "the cash cell pays nothing but uses the draw";
    lottery.RequestAward(Row(5, 1, 22));  // award row 22: 300 to 1000
    EXPECT_EQ(lottery.Num(), 2);
    EXPECT_GE(RedPoint(), 300);
    EXPECT_LT(RedPoint(), 1000);
    EXPECT_FALSE(lottery.IsLotteryAvaliable());
    // The third request finds both draws used: Num stays at 2, yet the update event is raised
    // again, which makes 3 events.
    lottery.RequestAward(Row(4, 4, 0));
    EXPECT_EQ(lottery.Num(), 2) << "never more draws used than earned";
    EXPECT_EQ(events.Count(), 3);
    EXPECT_EQ((*ReadRecord("ClientDailyCashLottery"))["Num"], 2);
}

TEST_F(WheelLotteryTest, RollsFollowTheWeightsInTableOrder)
{
    // Numbers the rows from 1 in list order, so a rolled Id tells which weight was picked.
    auto rows = [](std::initializer_list<int> weights) {
        WheelRows::List list;
        int id = 1;
        for (int weight : weights) {
            auto row = std::make_shared<WheelTableDataItem>();
            row->Id = id++;
            row->Weight = weight;
            list.push_back(row);
        }
        return list;
    };
    const WheelRows::List weighted = rows({1, 0, 3});
    // Indexed directly by Id 1 to 3; slot 0 stays unused.
    int counts[4] = {};
    constexpr int kRolls = 4000;
    for (int i = 0; i < kRolls; ++i) ++counts[WheelRows::Roll(weighted)->Id];
    EXPECT_EQ(counts[2], 0) << "weight 0 is never rolled";
    // Weight 1 out of a total of 4 should come up about 1000 times in 4000 rolls. The tolerance of
    // 200 is about seven standard deviations, so chance alone practically never fails the test.
    EXPECT_NEAR(counts[1], kRolls / 4, kRolls / 20);
    // With no rows, or with a total weight of 0, there is nothing to pick and the roll returns
    // null, so callers have to check the result.
    EXPECT_EQ(WheelRows::Roll(rows({})), nullptr);
    EXPECT_EQ(WheelRows::Roll(rows({0, 0})), nullptr);

    ClientDataManager::InitData();
    const auto& wheel = ClientDataManager::DailyLuckyWheelManager().WheelTableList();
    const auto& lottery = ClientDataManager::DailyCashLotteryManager().LotteryTableList();
    ASSERT_EQ(wheel.size(), 8u);
    ASSERT_EQ(lottery.size(), 8u);
    // Both lists hold eight rows; the lottery's are checked for ids 1 to 8 in order, the wheel's
    // for carrying its own type.
    for (std::size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(lottery[k]->Id, static_cast<int>(k) + 1) << "table order";
        EXPECT_EQ(wheel[k]->LotteryType, WheelRows::LuckyWheelType);
    }
}

}  // namespace
}  // namespace EconomyTest
