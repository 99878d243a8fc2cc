// The withdraw rule: which shortfall each kind of gear looks at, and that
// a shortfall of another kind does not stop it.
#include <gtest/gtest.h>

#include "ClientDataManager.h"
#include "EconomyFixture.h"
#include "WithdrawCheck.h"
#include "tablestore/TableManager.h"

namespace EconomyTest {
namespace {

using namespace Velkgame::Records;
using namespace Velkgame::Core;
using namespace Velkgame::Economy;

class WithdrawCheckTest : public EconomyFixture {};

// Each case writes the player's state as saved records, reloads the managers from them and
// compares every field of the check as well as its verdict. The verdict has its own column because
// a shortfall may be reported without counting.
TEST_F(WithdrawCheckTest, EachKindOfGearPassesOnItsOwnBalancesAndLimits)
{
    struct Case {
        const char* name;
        int gearId;
        float redPoint;
        int drawPoint;
        int signNum;
        // The place reached on the special track. Starting at 1, a value of 2 means the first gear
        // has been passed, which also uses up the single special withdrawal that VIP level 1
        // allows.
        int specialProgress;
        // Normal withdrawals already made today; at 3 a gear whose balances are covered is still
        // refused.
        int normalToday;
        // Written in member order: type, earlier gear open, VIP allowance short, red points short,
        // draw points short, task coins, task coins short, daily limit reached, gear withdrawn.
        // Most rows leave out the last two, which then stay false.
        WithdrawCheck expected;
        // Cannot be derived from the flags alone: the last sign row has both balances short and
        // still passes, while the same two flags stop the first normal row.
        bool passes;
    };
    // 0.3 yuan are 3000 red points; gear 201 asks 10 draw points, 101 five,
    // 102 ten at the special track's second place, 501 one sign video.
    const Case cases[] = {
        {"normal, both balances short", 201, 0, 0, 0, 1, 0, {2, false, false, true, true, 0, false}, false},
        {"normal, red points short", 201, 0, 10, 0, 1, 0, {2, false, false, true, false, 0, false}, false},
        {"normal, covered", 201, 3000, 10, 0, 1, 0, {2, false, false, false, false, 0, false}, true},
        {"normal, a later money gear", 203, 100000, 50, 0, 1, 0, {2, true, false, false, false, 0, false}, false},
        {"normal, covered but today's three used",
         201,
         3000,
         10,
         0,
         1,
         3,
         {2, false, false, false, false, 0, false, true},
         false},
        {"special, covered at the first gear", 101, 3000, 5, 0, 1, 0, {1, false, false, false, false, 0, false}, true},
        {"special, beyond the VIP allowance", 102, 3000, 10, 0, 2, 0, {1, false, true, false, false, 0, false}, false},
        {"special, a gear already passed",
         101,
         3000,
         5,
         0,
         2,
         0,
         {1, false, true, false, false, 0, false, false, true},
         false},
        {"sign, no video yet", 501, 3000, 10, 0, 1, 0, {5, false, false, false, false, 0, true}, false},
        // Red and draw points do not matter to the sign track.
        {"sign, one video", 501, 0, 0, 1, 1, 0, {5, false, false, true, true, 1, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // VIP level 1 allows one special withdrawal a day.
        WriteRecord("ClientCurrency", {{"RedPoint", c.redPoint},
                                       {"DrawPoint", c.drawPoint},
                                       {"VipLevel", 1},
                                       {"WithdrawNormalDailyNum", c.normalToday},
                                       {"LastUpdateTicks", Engine::Clock::Now()}});
        // All three records are stamped with the current time, so the load takes them as today's
        // and does not start the daily counts afresh.
        WriteRecord("ClientTlbSign", {{"Num", c.signNum}, {"LastUpdateTicks", Engine::Clock::Now()}});
        WriteRecord("ClientTlbSpecialDraw",
                    {{"Progress", c.specialProgress}, {"LastUpdateTicks", Engine::Clock::Now()}});
        // Makes the managers take in the records just written; without it the check would see the
        // previous case's state.
        ClientDataManager::InitData();
        // Confirms that the records survived the load unchanged. If one did not, the comparisons
        // below would be judging a different state from the one the case describes.
        ASSERT_EQ(ClientDataManager::CurrencyManager().DrawPoint(), c.drawPoint);
        ASSERT_EQ(ClientDataManager::TlbSignManager().Num(), c.signNum);
        ASSERT_EQ(ClientDataManager::TlbSpecialDrawManager().Progress(), c.specialProgress);
        const auto gear = TableManager::GetTableItem<WithdrawTableDataItem>(c.gearId);
        // Stops the test before the null pointer would be dereferenced when a gear id is not in
        // the table.
        ASSERT_TRUE(gear);
        const WithdrawCheck check = CheckWithdraw(*gear);
        EXPECT_EQ(check.cashOutType, c.expected.cashOutType);
        EXPECT_EQ(check.earlierGearOpen, c.expected.earlierGearOpen);
        EXPECT_EQ(check.vipAllowanceShort, c.expected.vipAllowanceShort);
        EXPECT_EQ(check.redPointShort, c.expected.redPointShort);
        EXPECT_EQ(check.drawPointShort, c.expected.drawPointShort);
        // For the sign gear this is the number of sign videos watched; the other kinds report 0
        // and are never short of it.
        EXPECT_EQ(check.taskCoins, c.expected.taskCoins);
        EXPECT_EQ(check.taskCoinsShort, c.expected.taskCoinsShort);
        EXPECT_EQ(check.normalDailyLimitReached, c.expected.normalDailyLimitReached);
        EXPECT_EQ(check.gearWithdrawn, c.expected.gearWithdrawn);
        EXPECT_EQ(check.Passes(), c.passes);
    }
}

}  // namespace
}  // namespace EconomyTest
