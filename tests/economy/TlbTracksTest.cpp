// The bonus tracks' own steps: the sign video's red-point payment, and the
// alignment with a server account (progress from the gears' states, the
// sign streak from the account, the video points from the coin counters).
#include <gtest/gtest.h>

#include "ClientDataManager.h"
#include "EconomyFixture.h"
#include "UserManager.h"
#include "events/CoreEvents.h"
#include "tablestore/TableManager.h"

namespace EconomyTest {
namespace {

using namespace Velkgame::Records;
using namespace Velkgame::Core;
using namespace Velkgame::Host;
using namespace Velkgame::Economy;

class TlbTracksTest : public EconomyFixture {};

TEST_F(TlbTracksTest, ASignVideoCountsAPointAndPaysTheSignRedPoints)
{
    ClientDataManager::InitData();
    EventCounter<SignVideoPointUpdateEvent> announced;
    ClientDataManager::TlbSignManager().LocalUpdateTaskCondValueCounter(1);
    EXPECT_EQ(ClientDataManager::TlbSignManager().Num(), 1);
    EXPECT_EQ(announced.Count(), 1);
    // "sign_rp" pays 200 to 399 red points, saved with the currency.
    const float paid = ClientDataManager::CurrencyManager().RedPoint();
    EXPECT_GE(paid, 200.f);
    EXPECT_LT(paid, 400.f);
    EXPECT_FLOAT_EQ((*ReadRecord("ClientCurrency"))["RedPoint"].get<float>(), paid);
    EXPECT_EQ((*ReadRecord("ClientTlbSign"))["Num"], 1);
}

TEST_F(TlbTracksTest, ServerGearStatesPlaceTheTrackAtItsFirstGearLeft)
{
    struct Case {
        const char* name;
        std::vector<int> statuses;  // of the cash-task gears in order; 1 is Todo
        int progress;
        bool received;
    };
    const Case cases[] = {
        {"two gears done", {3, 3, 1, 1, 1}, 3, false},
        {"none done", {1, 1, 1, 1, 1}, 1, false},
        {"all done", {3, 3, 3, 3, 3}, 5, true},
    };
    ClientDataManager::InitData();
    auto& cashTask = ClientDataManager::TlbCashTaskManager();
    for (const Case& c : cases) {
        std::vector<WithdrawTableDataItem> rows;
        for (std::size_t i = 0; i < c.statuses.size(); ++i) {
            WithdrawTableDataItem row;
            row.Id = 601 + static_cast<int>(i);
            row.CashOutType = static_cast<int>(ClientWithdrawType::CashTask);
            row.CashOutTypeNode = row.Gear = static_cast<int>(i) + 1;
            row.CashOutCoin = 3;
            row.Status = c.statuses[i];
            rows.push_back(row);
        }
        TableManager::CacheTable<WithdrawTableDataItem>(std::move(rows));
        cashTask.RefreshWithdrawList();
        cashTask.ForceSyncProgressWithServer();
        EXPECT_EQ(cashTask.Progress(), c.progress) << c.name;
        EXPECT_EQ(cashTask.IsAwardReceived(), c.received) << c.name;
        EXPECT_EQ((*ReadRecord("ClientTlbCashTask"))["Progress"], c.progress) << c.name;
    }
}

TEST_F(TlbTracksTest, TheServerSignStreakRebuildsTheSignedDaysAndANewSignVideoPays)
{
    SetNow(2026, 6, 15, 12);  // day 166
    ClientDataManager::InitData();
    GetUserInfoApiBean info;
    info.userInfo.emplace().userId = "user1";
    info.userInfo->userSignContinuityDays = 2;
    UserCoinInfoDTO coin;
    coin.coinType = "sign_in_coin";
    coin.amountNow = 1;
    info.userCoinInfo.emplace().push_back(coin);
    UserManager::InitUserInfo(&info);

    auto& sign = ClientDataManager::TlbSignManager();
    sign.ForceSyncProgressWithServer();
    EXPECT_EQ(sign.Progress(), 3);
    // The shipped gears are all Todo: today's is not withdrawn yet.
    EXPECT_FALSE(sign.IsAwardReceived());
    EXPECT_EQ(sign.FinishDateList(), (std::vector<std::int32_t>{164, 165}));
    EXPECT_TRUE(_log->Contains("更新后, FinCount=2, Progress=3"));

    // The server counts one sign video more than the track: its red points are paid.
    sign.ForceSyncVideoPointWithServer();
    EXPECT_EQ(sign.Num(), 1);
    EXPECT_GE(ClientDataManager::CurrencyManager().RedPoint(), 200.f);
    const float paid = ClientDataManager::CurrencyManager().RedPoint();
    sign.ForceSyncVideoPointWithServer();
    EXPECT_FLOAT_EQ(ClientDataManager::CurrencyManager().RedPoint(), paid) << "the same count pays nothing";
}

}  // namespace
}  // namespace EconomyTest
