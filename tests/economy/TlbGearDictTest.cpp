// The daily draw's money gears: which row the withdraw screen shows for each
// gear and how many withdrawals each has left, for the five-row example
// (rows 1-2 in gear 1, rows 3-5 in gear 2) at every place of the track.
#include <gtest/gtest.h>

#include "ClientDataManager.h"
#include "EconomyFixture.h"
#include "tablestore/TableManager.h"

namespace EconomyTest {
namespace {

using namespace Velkgame::Records;
using namespace Velkgame::Core;
using namespace Velkgame::Economy;

// Places the daily draw track at a chosen row by writing its record, loads it, and checks which
// row each gear shows and how many withdrawals it has left. The number left follows from the
// track's progress: rows behind it are spent, the current row and those after it still count. The
// second test makes a withdrawal and checks that this view moves along with the balance and the
// stored progress.
class TlbGearDictTest : public EconomyFixture {
protected:
    void SetUp() override
    {
        EconomyFixture::SetUp();
        std::vector<WithdrawTableDataItem> rows;
        for (int id = 1; id <= 5; ++id) {
            WithdrawTableDataItem row;
            row.Id = id;
            row.CashOutType = static_cast<int>(ClientWithdrawType::Normal);
            row.CashOutTypeNode = id;
            row.Gear = id <= 2 ? 1 : 2;
            row.CashOutMoneyDouble = id <= 2 ? 0.3f : 1.f;
            // A different cost for each row, so the draw points taken tell which row was
            // withdrawn.
            row.CashOutCoin = 10 * id;
            rows.push_back(row);
        }
        TableManager::CacheTable<WithdrawTableDataItem>(std::move(rows));
    }
};

TEST_F(TlbGearDictTest, EachGearShowsItsRowAndItsWithdrawalsLeft)
{
    struct Case {
        const char* name;
        int progress;
        bool received;
        std::map<int, int> shown;  // gear -> row id
        int leftGear1, leftGear2;
    };
    // With row 4 current, rows 4 and 5 leave 2 in gear 2, while gear 1 is spent and keeps showing
    // its last row, 2. In the last case row 5 alone would leave 1, but the received flag marks it
    // as withdrawn, which makes it 0.
    const Case cases[] = {
        {"current row 4: gear 1 spent, gear 2 at its second row", 4, false, {{1, 2}, {2, 4}}, 0, 2},
        {"current row 1: gear 1 in full, gear 2 from its first row", 1, false, {{1, 1}, {2, 3}}, 2, 3},
        {"current row 2, the last of gear 1", 2, false, {{1, 2}, {2, 3}}, 1, 3},
        {"current row 3, the first of gear 2", 3, false, {{1, 2}, {2, 3}}, 0, 3},
        {"the last row withdrawn: nothing left", 5, true, {{1, 2}, {2, 5}}, 0, 0},
    };
    for (const Case& c : cases) {
        WriteRecord("ClientTlbDailyDraw", {{"Progress", c.progress}, {"IsAwardReceived", c.received}});
        ClientDataManager::InitData();
        const auto& daily = ClientDataManager::TlbDailyDrawManager();
        EXPECT_EQ(daily.NormalWithdrawGearIdDict(), c.shown) << c.name;
        EXPECT_EQ(daily.GetNormalWithdrawGearLeftNum(1), c.leftGear1) << c.name;
        EXPECT_EQ(daily.GetNormalWithdrawGearLeftNum(2), c.leftGear2) << c.name;
        // Ends the session so that the next case starts from the record it writes itself.
        ClientDataManager::Exit();
    }
    EXPECT_FALSE(_log->Contains("GetNormalWithdrawGearLeftNum"));
}

TEST_F(TlbGearDictTest, AWithdrawalRebuildsTheGearsAndAMissingGearIsLogged)
{
    WriteRecord("ClientCurrency", {{"RedPoint", 100000.f}, {"DrawPoint", 100}});
    // Row 2 is the last of gear 1, so a single withdrawal has to carry the track over into gear 2.
    WriteRecord("ClientTlbDailyDraw", {{"Progress", 2}});
    ClientDataManager::InitData();
    auto& daily = ClientDataManager::TlbDailyDrawManager();
    // Withdraws the current row: row 2 costs 10 * 2 = 20 of the 100 draw points, and the track
    // steps on to row 3. Gear 1 then has nothing left and gear 2 still has all three rows.
    daily.LocalOnRequestWithdraw(*daily.WithdrawTd());
    EXPECT_EQ(daily.WithdrawId(), 3);
    EXPECT_EQ(daily.GetNormalWithdrawGearLeftNum(1), 0);
    EXPECT_EQ(daily.GetNormalWithdrawGearLeftNum(2), 3);
    // Gear 2 cost 20 draw points; both draw tracks mirror the new balance.
    EXPECT_EQ(ClientDataManager::CurrencyManager().DrawPoint(), 80);
    EXPECT_EQ(daily.Num(), 80);
    EXPECT_EQ(ClientDataManager::TlbSpecialDrawManager().Num(), 80);
    EXPECT_EQ((*ReadRecord("ClientTlbDailyDraw"))["Progress"], 3);

    // An unknown gear counts as nothing left and is logged; the call does not fail.
    EXPECT_EQ(daily.GetNormalWithdrawGearLeftNum(7), 0);
    EXPECT_TRUE(_log->Contains("GetNormalWithdrawGearLeftNum; no money gear 7"));
}

}  // namespace
}  // namespace EconomyTest
