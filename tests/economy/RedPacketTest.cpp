// The lucky, newbee, daily receive and sky red packets.
#include <gtest/gtest.h>

#include "AwardTableDataItem.h"
#include "ClientDataManager.h"
#include "EconomyFixture.h"
#include "events/CoreEvents.h"
#include "tablestore/TableManager.h"

namespace EconomyTest {
namespace {

using namespace Velkgame::Records;
using namespace Velkgame::Core;
using namespace Velkgame::Economy;

// Runs the red packet managers through ClientDataManager: a test writes a record or changes the
// award table, calls InitData, takes packets and checks the counts, the paid red points and the
// stored record. Records and table rows are put in place before InitData, which loads the managers
// from them. Calling InitData again after moving the clock stands for a later log-in, and that is
// how the daily limits are seen to hold or reset.
class RedPacketTest : public EconomyFixture {};

TEST_F(RedPacketTest, FullLuckyStoreSwallowsPacketsButStampsPublishesAndSaves)
{
    WriteRecord("ClientMissionRP", {{"Num", 10}, {"Limit", 10}, {"LastUpdateTicks", At(2026, 6, 1)}});
    ClientDataManager::InitData();
    // Created after InitData, so events published while loading are not in the count of one.
    EventCounter<MissionRPEvent> events;
    ClientDataManager::LuckyRpManager().IncreaseNum(1);
    EXPECT_EQ(ClientDataManager::LuckyRpManager().Num(), 10);
    EXPECT_EQ(events.Count(), 1);
    const nlohmann::json stored = *ReadRecord("ClientMissionRP");
    EXPECT_EQ(stored, (nlohmann::json{{"Num", 10}, {"Limit", 10}, {"LastUpdateTicks", At(2026, 6, 15, 12)}}));
}

TEST_F(RedPacketTest, LuckyLimitIsKeptFromTheStoredRecordAndOpeningStopsAtZero)
{
    WriteRecord("ClientMissionRP", {{"Num", 1}, {"Limit", 3}, {"LastUpdateTicks", At(2026, 6, 1)}});
    ClientDataManager::InitData();
    auto& lucky = ClientDataManager::LuckyRpManager();
    // 1 + 5 would be 6, but the stored limit holds it at 3.
    lucky.IncreaseNum(5);
    EXPECT_EQ(lucky.Num(), 3);  // the table's 10 is not taken again
    EXPECT_TRUE(lucky.HasNum(3));
    // Taking 4 from 3 ends at 0, not at -1.
    lucky.DecreaseNum(4);
    EXPECT_EQ(lucky.Num(), 0);
    EXPECT_FALSE(lucky.HasNum(1));
    EXPECT_EQ((*ReadRecord("ClientMissionRP"))["Num"], 0);
}

TEST_F(RedPacketTest, NewbeePacketIsPaidOnceAndStaysTakenAfterARestart)
{
    ClientDataManager::InitData();
    auto& newbee = ClientDataManager::NewbeeRPManager();
    ASSERT_TRUE(newbee.IsNewbee());
    newbee.RequestAward();
    newbee.BecomeOld();
    // Copied as a plain number, so it can be compared after Exit and a new InitData have replaced
    // the session.
    const float paid = ClientDataManager::CurrencyManager().RedPoint();
    EXPECT_GE(paid, 2800.0f);
    EXPECT_LT(paid, 3200.0f);

    ClientDataManager::Exit();
    ClientDataManager::InitData();
    EXPECT_FALSE(ClientDataManager::NewbeeRPManager().IsNewbee());
    EXPECT_FLOAT_EQ(ClientDataManager::CurrencyManager().RedPoint(), paid);
}

TEST_F(RedPacketTest, ReceivePacketsRunOutForTheDayAndComeBackAfterMidnight)
{
    std::vector<AwardTableDataItem> rows;
    // Caching replaces the table, so all rows are copied and put back with just the "receive_rp"
    // row changed.
    for (const auto& row : TableManager::GetTableDict<AwardTableDataItem>()) rows.push_back(*row);
    for (AwardTableDataItem& row : rows) {
        if (row.Key == "receive_rp") {
            row.AwardMin = 30;
            // With 31 excluded, 30 is the only whole amount left, so two awards make exactly 60.
            row.AwardMax = 31;
            row.NumLimit = 2;
        }
    }
    TableManager::CacheTable(std::move(rows));

    SetNow(2026, 6, 15, 22);
    ClientDataManager::InitData();
    auto& receive = ClientDataManager::DailyReceiveRPManager();
    receive.RequestAward();
    receive.RequestAward();
    EXPECT_FALSE(receive.HasLeftNum());
    EXPECT_FLOAT_EQ(ClientDataManager::CurrencyManager().RedPoint(), 60.0f);  // 30 each time

    SetNow(2026, 6, 15, 23, 59);
    ClientDataManager::InitData();
    EXPECT_FALSE(ClientDataManager::DailyReceiveRPManager().HasLeftNum());

    // Midnight itself already belongs to the new day, one minute after the load that still found
    // nothing left.
    SetNow(2026, 6, 16, 0, 0);
    ClientDataManager::InitData();
    EXPECT_TRUE(ClientDataManager::DailyReceiveRPManager().HasLeftNum());
    EXPECT_EQ(ClientDataManager::DailyReceiveRPManager().Limit(), 2);
}

TEST_F(RedPacketTest, SkyPacketCountsWithoutAnUpperClamp)
{
    // The stamp is from 01:00 of the same day, so loading keeps the 8. The award then goes to 9,
    // past the limit of 8, where the lucky store would have stopped.
    WriteRecord("ClientDailySkyRP", {{"Num", 8}, {"Limit", 8}, {"LastUpdateTicks", At(2026, 6, 15, 1)}});
    ClientDataManager::InitData();
    auto& sky = ClientDataManager::DailySkyRPManager();
    sky.RequestAward();
    EXPECT_EQ(sky.Num(), 9);
    // The stamp stays: a payment is not a change of the day's record.
    EXPECT_EQ((*ReadRecord("ClientDailySkyRP"))["LastUpdateTicks"], At(2026, 6, 15, 1));
}

}  // namespace
}  // namespace EconomyTest
