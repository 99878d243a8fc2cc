// A host's withdrawal answers: an accepted one spends the gear's red points
// (which no server answer refreshes) with the track's progress, once per
// request and on disk; a refused one, a repeated answer and an answer that
// belongs to a user who has logged out spend nothing.
#include <gtest/gtest.h>

#include "ClientDataManager.h"
#include "HostFixture.h"
#include "SdkManager.h"

namespace HostTest {
namespace {

using namespace Velkgame::Host;
using namespace Velkgame::Economy;

// Gear 201: 0.3 yuan (3000 red points at the table's rate 10000) and 10 draw points.
constexpr int Gear = 201;
constexpr const char* Login =
    R"({"code":200,"data":{"userInfo":{"userId":"h1"},"userCoinInfo":[{"coinType":"cash_out_coin","amountNow":25}]}})";

class HostWithdrawTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        UseHostApplication();
        Deliver("OnLogin", Login);
        LoginEconomy();
        ClientDataManager::CurrencyManager().LocalIncreaseRedPoint(4500.f, true);
        ClientDataManager::CurrencyManager().OnSyncServerDrawPoint(25, 0);
    }
    float StoredRedPoint() const { return (*ReadRecord("ClientCurrency", "h1"))["RedPoint"].get<float>(); }
};

TEST_F(HostWithdrawTest, AnAcceptedWithdrawalSpendsItsGearOnceAndOnDisk)
{
    auto& currency = ClientDataManager::CurrencyManager();
    SdkManager::RequestWithdraw(Gear);
    EXPECT_FLOAT_EQ(currency.RedPoint(), 4500.f) << "nothing is spent before the host answers";

    for (int i = 0; i < 2; ++i) Deliver("OnApplyCashOut", R"({"code":200,"msg":"ok"})");
    EXPECT_FLOAT_EQ(currency.RedPoint(), 1500.f);
    EXPECT_FLOAT_EQ(StoredRedPoint(), 1500.f);
    EXPECT_EQ(currency.DrawPoint(), 15);
    EXPECT_EQ(ClientDataManager::TlbDailyDrawManager().WithdrawId(), 202) << "the track moved on";
    EXPECT_EQ((*ReadRecord("ClientTlbDailyDraw", "h1"))["Progress"], 2);
    EXPECT_FLOAT_EQ(currency.WithdrawMoneyDailyTotal(), 0.3f);
    EXPECT_EQ(_host.CallsTo("buriedEvent").size(), 1u) << "the repeated answer reports nothing";
    EXPECT_EQ(_host.CallsTo("getAccountInfo").size(), 2u);
    EXPECT_FALSE(ReadRecord("LocalWithdrawHistory", "h1")) << "the server keeps a host's history";
}

TEST_F(HostWithdrawTest, NoSpendingWithoutAnAcceptedAnswerOfThisUsersRequest)
{
    struct Case {
        const char* name;
        const char* answer;
        bool logoutFirst;
    };
    const Case cases[] = {
        {"refused", R"({"code":403,"msg":"提现失败"})", false},
        {"an answer to the user who logged out", R"({"code":200,"msg":"ok"})", true},
    };
    for (const Case& c : cases) {
        SdkManager::RequestWithdraw(Gear);
        if (c.logoutFirst) {
            SdkManager::FakeLogout();
            Deliver("OnLogin", Login);
            LoginEconomy();
        }
        Deliver("OnApplyCashOut", c.answer);
        EXPECT_FLOAT_EQ(ClientDataManager::CurrencyManager().RedPoint(), 4500.f) << c.name;
        EXPECT_FLOAT_EQ(StoredRedPoint(), 4500.f) << c.name;
        EXPECT_EQ(ClientDataManager::TlbDailyDrawManager().WithdrawId(), Gear) << c.name;
    }
}

}  // namespace
}  // namespace HostTest
