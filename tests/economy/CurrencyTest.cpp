// The currency account: exchange rounding, the VIP walk, the deposit's
// daily cycle, decreases, the daily reset and the stored record.
#include <gtest/gtest.h>

#include "ClientDataManager.h"
#include "EconomyFixture.h"
#include "RedCurrencyUtils.h"
#include "VipGradeTableDataItem.h"
#include "events/CoreEvents.h"
#include "tablestore/TableManager.h"

namespace EconomyTest {
namespace {

using namespace Velkgame::Records;
using namespace Velkgame::Core;
using namespace Velkgame::Economy;

class CurrencyTest : public EconomyFixture {
protected:
    ClientCurrencyManager& Currency() { return ClientDataManager::CurrencyManager(); }

    // Swaps the whole cached VIP table for the given rows, so levels without a row here have none.
    // SetUp loads the real table again before the next test.
    static void SetVipRows(std::vector<VipGradeTableDataItem> rows) { TableManager::CacheTable(std::move(rows)); }
};

struct ExchangeCase {
    float rmb;
    int expected;
};

// Uses EXPECT, so a wrong amount does not stop the loop and each bad case is reported with its
// yuan value.
void ExpectExchanges(std::initializer_list<ExchangeCase> cases)
{
    for (const ExchangeCase& c : cases) {
        EXPECT_EQ(RedCurrencyUtils::GetExchangedRedPoint(c.rmb), c.expected) << c.rmb << " yuan";
    }
}

TEST_F(CurrencyTest, ExchangeAtRateOneRoundsHalvesToEven)
{
    // With rate 1 the product is the amount itself, so this shows the rounding alone: 2.5 lies
    // between 2 and 3 and goes to the even 2, while 3.5 goes to the even 4. Rounding halves up
    // would give 3 for the first case. 2.4 and 2.6 are no ties and go to the nearest number.
    SetGlobals({{"rmb_redpoint_exchange_rate", "1"}});
    ExpectExchanges({{2.5f, 2}, {3.5f, 4}, {0.5f, 0}, {1.5f, 2}, {2.4f, 2}, {2.6f, 3}});
}

TEST_F(CurrencyTest, ExchangeAtRateHundredUsesTheSinglePrecisionProduct)
{
    // The result depends on multiplying in float, because a product a little below 99.5 would
    // round to 99 instead of 100. The 0.055 case lands at about 5.5, where the even neighbour is
    // also the upper one, 6.
    SetGlobals({{"rmb_redpoint_exchange_rate", "100"}});
    // 100 * 0.995f is exactly 99.5 in single precision: the even 100.
    ExpectExchanges({{0.3f, 30}, {0.995f, 100}, {1.0f, 100}, {0.055f, 6}});
}

TEST_F(CurrencyTest, RedPointsToYuanIsNotRounded)
{
    // The way back divides by the rate: 55 / 100 = 0.55. Rounding as in the other direction would
    // lose the fraction.
    SetGlobals({{"rmb_redpoint_exchange_rate", "100"}});
    EXPECT_FLOAT_EQ(RedCurrencyUtils::GetExchangeRMB(55.0f), 0.55f);
}

TEST_F(CurrencyTest, HasRedPointComparesWithTheRoundedGearPrice)
{
    SetGlobals({{"rmb_redpoint_exchange_rate", "100"}});
    ClientDataManager::InitData();
    WithdrawTableDataItem gear;
    // The gear costs 100 * 0.995 = 99.5 points, which rounds to 100. A balance of 99.5 equals the
    // unrounded product and must still be refused; the next half point makes it 100 and enough.
    gear.CashOutMoneyDouble = 0.995f;
    Currency().LocalIncreaseRedPoint(99.5f, false);
    EXPECT_FALSE(Currency().HasRedPoint(gear));
    Currency().LocalIncreaseRedPoint(0.5f, false);
    EXPECT_TRUE(Currency().HasRedPoint(gear));
}

TEST_F(CurrencyTest, OneVideoPassingTwoThresholdsClimbsTwoLevelsWithOneEvent)
{
    // Experience is a running total that is not reduced when a level is gained. After the climb
    // from level 1 to 3 it is still 160, so the progress is measured as 160 of 300 and not as what
    // is left above 150.
    SetGlobals({{"vip_grade_per_video_exp", "160"}});
    ClientDataManager::InitData();
    EventCounter<UserVipUpdateEvent> vipEvents;
    Currency().LocalAddVipExp();  // 160 passes 50 and 150, stops below 300
    EXPECT_EQ(Currency().VipLevel(), 3);
    // The event is published once per call, after the walk has ended, and not once for each level
    // passed.
    EXPECT_EQ(vipEvents.Count(), 1);
    EXPECT_FLOAT_EQ(Currency().GetCurrentVipProgress(), 160.0f / 300.0f);
    // Nothing here asks for a save, so the record exists because the level-up itself stored the
    // new level and experience together.
    ASSERT_TRUE(ReadRecord("ClientCurrency"));
    EXPECT_EQ((*ReadRecord("ClientCurrency"))["VipLevel"], 3);
    EXPECT_EQ((*ReadRecord("ClientCurrency"))["VipExp"], 160);
}

TEST_F(CurrencyTest, WalkStopsAtTheTopRowAndTheTopRowNeitherSavesNorPublishes)
{
    // One video gives far more than the table needs, so the walk has to end at row 10. At that row
    // there is no next threshold to measure against and the progress reads 0.
    SetGlobals({{"vip_grade_per_video_exp", "100000"}});
    ClientDataManager::InitData();
    EventCounter<UserVipUpdateEvent> vipEvents;
    Currency().LocalAddVipExp();
    EXPECT_EQ(Currency().VipLevel(), 10);
    EXPECT_EQ(vipEvents.Count(), 1);
    EXPECT_FLOAT_EQ(Currency().GetCurrentVipProgress(), 0.0f);

    // The first call left a record behind. With it removed, a file found at the end could come
    // from nothing but the second call, which still adds experience in memory (100000 + 100000)
    // but writes no file and sends no event.
    std::filesystem::remove(_dataDir / "Save" / "user1" / "ClientCurrency");
    Currency().LocalAddVipExp();
    EXPECT_EQ(Currency().VipExp(), 200000);
    EXPECT_EQ(vipEvents.Count(), 1);
    EXPECT_FALSE(ReadRecord("ClientCurrency"));
}

TEST_F(CurrencyTest, WalkStopsAtTheEndOfATableWithoutATopRow)
{
    // Both rows have a threshold, 10 and 20, and 50 passes both. There is no row 3 to climb to, so
    // the level must stay at 2 rather than run past the table, and the daily limit is the one for
    // level 2.
    SetVipRows({{{1}, 1, 10, 1}, {{2}, 2, 20, 2}});
    SetGlobals({{"vip_grade_per_video_exp", "50"}});
    ClientDataManager::InitData();
    Currency().LocalAddVipExp();
    EXPECT_EQ(Currency().VipLevel(), 2);
    EXPECT_EQ(Currency().SpecialWithdrawDailyLimit(), 2);
}

TEST_F(CurrencyTest, LevelAboveTheTableIsClampedAndAMissingRowIsLogged)
{
    // The record is stamped on the current day, at 8 with the clock at 12, so no daily reset mixes
    // with the check of the level.
    WriteRecord("ClientCurrency", {{"VipLevel", 42}, {"LastUpdateTicks", At(2026, 6, 15, 8)}});
    ClientDataManager::InitData();
    // The row is fetched before the level is read, so this test does not tell whether loading or
    // the lookup lowers 42 to 10.
    ASSERT_TRUE(Currency().CurrentVipGradeTableDataItem());
    EXPECT_EQ(Currency().VipLevel(), 10);
    EXPECT_TRUE(_log->Contains("ZZ[ClientCurrencyManager]: vipLevel溢出; 设置成最大"));

    // The stored level is again above the table. With a single row it ends at 1, as the log line
    // says, and no row has that number. Adding experience must then log and return without an
    // event, and the progress falls back to 0.
    SetVipRows({{{2}, 2, 20, 2}});  // no row 1
    ClientDataManager::InitData();
    EventCounter<UserVipUpdateEvent> vipEvents;
    Currency().LocalAddVipExp();
    EXPECT_TRUE(_log->Contains("ZZ[ClientCurrencyManager]: vip等级表null; vipLevel=1"));
    EXPECT_EQ(vipEvents.Count(), 0);
    EXPECT_FLOAT_EQ(Currency().GetCurrentVipProgress(), 0.0f);
}

TEST_F(CurrencyTest, NewAccountDepositIsReceivedOnDayOneAndReceivableOnDayTwo)
{
    // A new account counts as having received its deposit today, so what is put in on the 15th
    // cannot be taken out before the 16th.
    SetNow(2026, 6, 15, 9);
    ClientDataManager::InitData();
    EXPECT_TRUE(Currency().IsDepositReceived());
    Currency().LocalAddDepositNum();
    Currency().LocalAddVipExp();  // saves the deposit with it

    // Loading again is what notices the new day. The stamp is then one day old: the deposit is
    // open for receiving and has not expired.
    SetNow(2026, 6, 16, 9);
    ClientDataManager::InitData();
    EXPECT_FALSE(Currency().IsDepositReceived());
    EXPECT_EQ(Currency().DepositPoint(), 100);

    EventCounter<DepositPointUpdateEvent> depositEvents;
    // The exchange moves the 100 deposit points to red points one for one and stamps the deposit
    // with today's date at 00:00, which closes it again until tomorrow. Balance and stamp are
    // stored in the same record.
    Currency().LocalRequestExchangeDeposit();
    EXPECT_EQ(Currency().DepositPoint(), 0);
    EXPECT_FLOAT_EQ(Currency().RedPoint(), 100.0f);
    EXPECT_TRUE(Currency().IsDepositReceived());
    EXPECT_EQ(depositEvents.Count(), 1);
    const nlohmann::json stored = *ReadRecord("ClientCurrency");
    EXPECT_EQ(stored["DepositReceiveTicks"], At(2026, 6, 16));
    EXPECT_EQ(stored["RedPoint"], 100.0);
}

TEST_F(CurrencyTest, DepositStampedTwoDaysAgoExpiresAtTheDailyReset)
{
    // Two dates matter here. LastUpdateTicks on the 14th makes the load on the 15th a new day,
    // which clears the daily counts, and the deposit stamp of the 13th is two days old, which
    // empties the deposit.
    WriteRecord("ClientCurrency", {{"DepositPoint", 300},
                                   {"DepositReceiveTicks", At(2026, 6, 13)},
                                   {"DrawPointDailyVideoNum", 4},
                                   {"WithdrawMoneyDailyTotal", 1.5},
                                   {"LastUpdateTicks", At(2026, 6, 14, 20)}});
    SetNow(2026, 6, 15, 8);
    ClientDataManager::InitData();
    EXPECT_EQ(Currency().DepositPoint(), 0);
    EXPECT_TRUE(Currency().IsDepositReceived());
    EXPECT_EQ(Currency().DrawPointDailyVideoNum(), 0);
    EXPECT_FLOAT_EQ(Currency().WithdrawMoneyDailyTotal(), 0.0f);
    EXPECT_TRUE(_log->Contains("ZZ[ClientCurrencyManager]: CheckDepositOutOfDate; 存钱罐过期了"));
    // The test never saves, so the zero in the file shows that the reset during loading stored
    // itself.
    EXPECT_EQ((*ReadRecord("ClientCurrency"))["DepositPoint"], 0);
}

TEST_F(CurrencyTest, DepositStampedYesterdayDoesNotExpire)
{
    WriteRecord("ClientCurrency", {{"DepositPoint", 300},
                                   {"DepositReceiveTicks", At(2026, 6, 14)},
                                   {"LastUpdateTicks", At(2026, 6, 14, 20)}});
    // Almost 48 hours have passed since the stamp at 00:00 on the 14th, yet it is one calendar
    // day. Expiry goes by dates and not by hours elapsed.
    SetNow(2026, 6, 15, 23, 59);
    ClientDataManager::InitData();
    EXPECT_EQ(Currency().DepositPoint(), 300);
    EXPECT_FALSE(Currency().IsDepositReceived());
}

TEST_F(CurrencyTest, SaveAfterMidnightPreventsThatDaysReset)
{
    SetNow(2026, 6, 14, 23, 50);
    ClientDataManager::InitData();
    Currency().LocalOnDrawPointVideoFinshed();
    EXPECT_EQ(Currency().DrawPointDailyVideoNum(), 1);
    SetNow(2026, 6, 15, 0, 10);  // still running: a save stamps today
    // This save moves LastUpdateTicks to the 15th. The load that follows sees a record of the same
    // day and keeps both videos, the one from before midnight included.
    Currency().LocalOnDrawPointVideoFinshed();
    ClientDataManager::InitData();
    EXPECT_EQ(Currency().DrawPointDailyVideoNum(), 2);
    EXPECT_EQ(Currency().DrawPoint(), 2);

    // Exactly 00:00 already belongs to the new day. The daily count is cleared, but the draw
    // points earned are a balance and stay at 2.
    SetNow(2026, 6, 16, 0, 0);
    ClientDataManager::InitData();
    EXPECT_EQ(Currency().DrawPointDailyVideoNum(), 0);
    EXPECT_EQ(Currency().DrawPoint(), 2);
}

TEST_F(CurrencyTest, DrawPointVideosPayOnlyUpToTheDailyLimit)
{
    SetGlobals({{"drawpoint_daily_limit", "3"}});
    ClientDataManager::InitData();
    // Videos four and five change neither the points nor the count. The reload below reads the
    // stored state, so a refused video that had been saved would show there.
    for (int video = 0; video < 5; ++video) Currency().LocalOnDrawPointVideoFinshed();
    EXPECT_EQ(Currency().DrawPoint(), 3);
    EXPECT_EQ(Currency().DrawPointDailyVideoNum(), 3);
    EXPECT_FALSE(Currency().IsDrawPointVideoLeft());
    ClientDataManager::InitData();
    EXPECT_EQ(Currency().DrawPoint(), 3) << "the refused videos were not saved either";

    SetNow(2026, 6, 16, 0, 0);
    ClientDataManager::InitData();
    EXPECT_TRUE(Currency().IsDrawPointVideoLeft());
    Currency().LocalOnDrawPointVideoFinshed();
    EXPECT_EQ(Currency().DrawPoint(), 4) << "a new day, new videos";
}

TEST_F(CurrencyTest, DecreasesStopAtZeroAndAlwaysPublish)
{
    ClientDataManager::InitData();
    Currency().LocalIncreaseRedPoint(30.5f, false);
    // The counters start after the increase, so an event from it would not be counted. Then 30.5 -
    // 50 is held at 0 and publishes once, and the false argument leaves the disk without a record.
    EventCounter<RedPointUpdateEvent> redEvents;
    EventCounter<DrawPointUpdateEvent> drawEvents;
    Currency().LocalDecreaseRedPoint(50, false);
    EXPECT_FLOAT_EQ(Currency().RedPoint(), 0.0f);
    EXPECT_EQ(redEvents.Count(), 1);
    EXPECT_FALSE(ReadRecord("ClientCurrency"));

    // The draw counter is already listening during the sync, so the single event covers both
    // calls. The true argument stores the result, 3 - 5 held at 0.
    Currency().OnSyncServerDrawPoint(3, 3);
    Currency().LocalDecreaseDrawPoint(5, true);
    EXPECT_EQ(Currency().DrawPoint(), 0);
    EXPECT_EQ(drawEvents.Count(), 1);
    EXPECT_EQ((*ReadRecord("ClientCurrency"))["DrawPoint"], 0);
}

TEST_F(CurrencyTest, RecordKeysAreTheFieldNames)
{
    ClientDataManager::InitData();
    WithdrawTableDataItem gear;
    gear.CashOutMoneyDouble = 0.3f;
    Currency().LocalIncreaseDailayWithdrawMoney(gear);
    const nlohmann::json stored = *ReadRecord("ClientCurrency");
    std::vector<std::string> keys;
    for (const auto& item : stored.items()) keys.push_back(item.key());
    // Sorting makes the comparison independent of the order in the file. The list is exact: a
    // renamed, added or dropped key fails, since a stored record is found again by these names.
    std::sort(keys.begin(), keys.end());
    const std::vector<std::string> expected = {"DepositPoint",
                                               "DepositReceiveTicks",
                                               "DrawPoint",
                                               "DrawPointDailyVideoNum",
                                               "LastUpdateTicks",
                                               "RedPoint",
                                               "VipExp",
                                               "VipLevel",
                                               "WithdrawMoneyDailyTotal",
                                               "WithdrawNormalDailyNum"};
    EXPECT_EQ(keys, expected);
    // A save stamps the full time of the clock, here the noon set by SetUp, and not just the date
    // as the deposit stamp does.
    EXPECT_EQ(stored["LastUpdateTicks"], At(2026, 6, 15, 12));
    EXPECT_FLOAT_EQ(stored["WithdrawMoneyDailyTotal"].get<float>(), 0.3f);
}

}  // namespace
}  // namespace EconomyTest
