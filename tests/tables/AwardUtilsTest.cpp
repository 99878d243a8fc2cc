/*
 * Checks how award rows are found by key or Id and how a value is drawn from a row's range. The
 * lookup tests first put rows into the table cache, made by Award or loaded from the shipped
 * table, and then ask AwardUtils. The draw tests need no cache: they hand a row straight to
 * AwardDraw and look at the set of results.
 */
#include <set>
#include <string>

#include "AwardUtils.h"
#include "Log.h"
#include "TableFixture.h"
#include "tablestore/TableManager.h"

using namespace Velkgame::Records;
using namespace Velkgame::Core;
using namespace Velkgame::Tables;

namespace {

AwardTableDataItem Award(int id, std::string key, float min, float max, int limit = 0)
{
    AwardTableDataItem row;
    row.Id = id;
    row.Key = std::move(key);
    row.AwardMin = min;
    row.AwardMax = max;
    row.NumLimit = limit;
    return row;
}

std::set<int> Draws(const AwardTableDataItem& row, int times = 2000)
{
    // A set shows which values can come up, not how often. If ten values are equally likely, the
    // chance that a given one stays unseen in 2000 draws is 0.9^2000, so tests can compare the
    // whole set.
    std::set<int> seen;
    for (int i = 0; i < times; ++i) seen.insert(AwardUtils::AwardDraw(row));
    return seen;
}

class AwardUtilsTest : public TableTest::Fixture {};

TEST_F(AwardUtilsTest, LaterRowOfAKeyWins)
{
    // Rows 1 and 3 share a key. Id and NumLimit are both checked, so the later row has to win as a
    // whole.
    TableManager::CacheTable<AwardTableDataItem>(
        {Award(1, "sky_rp", 1, 2, 3), Award(2, "new_bee", 5, 6), Award(3, "sky_rp", 7, 8, 9)});
    EXPECT_EQ(AwardUtils::TableItem_sky_rp().Id, 3);
    EXPECT_EQ(AwardUtils::TableItem_sky_rp().NumLimit, 9);
    EXPECT_EQ(AwardUtils::TableItem_new_bee().Id, 2);
}

TEST_F(AwardUtilsTest, KeyWithoutRowAbortsTheCaller)
{
    // The table is cached and has a row, so the error comes from the absent key and not from an
    // absent table.
    TableManager::CacheTable<AwardTableDataItem>({Award(1, "new_bee", 1, 2)});
    EXPECT_THROW(AwardUtils::TableItem_lucky_cat_rp(), TableError);
}

TEST_F(AwardUtilsTest, DrawCoversMinToBelowMax)
{
    EXPECT_EQ(Draws(Award(1, "k", 10, 20)), (std::set<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
}

TEST_F(AwardUtilsTest, DrawTruncatesBothBounds)
{
    // The bounds are cut to 5 and 6 before the draw, which leaves only 5. Rounding them would give
    // 6 and 7 and so the value 6.
    EXPECT_EQ(Draws(Award(1, "k", 5.9f, 6.9f)), (std::set<int>{5}));
    EXPECT_EQ(Draws(Award(1, "k", 30, 31)), (std::set<int>{30}));
    // Equal bounds leave nothing below the maximum, and the draw answers the minimum. 7.2 and 7.8
    // are both cut to 7 and end in the same case.
    EXPECT_EQ(Draws(Award(1, "k", 7, 7)), (std::set<int>{7}));
    EXPECT_EQ(Draws(Award(1, "k", 7.2f, 7.8f)), (std::set<int>{7}));
}

TEST_F(AwardUtilsTest, RandomValueByIdAndMissingId)
{
    // A range of 40 to 41 holds only 40, which makes the random result exact.
    TableManager::CacheTable<AwardTableDataItem>({Award(4, "receive_rp", 40, 41)});
    EXPECT_EQ(AwardUtils::GetAwardRandomValue(4), 40);
    EXPECT_EQ(AwardUtils::GetAwardTableDataItem(4)->Key, "receive_rp");
    EXPECT_EQ(AwardUtils::GetAwardTableDataItem(5), nullptr);
    // Created after the lookups above, so the single line expected belongs to the
    // GetAwardRandomValue call below.
    Engine::LogCapture log;
    EXPECT_EQ(AwardUtils::GetAwardRandomValue(5), 0);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "ZZ[AwardUtils]: GetAwardRandomValue; awardTd is null; awardId=5");
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
}

TEST_F(AwardUtilsTest, ShippedTableHasEveryKnownKey)
{
    TableManager::LoadTableSync<AwardTableDataItem>();
    // A key without a row throws, so one key dropped from the shipped table fails this block.
    EXPECT_NO_THROW({
        AwardUtils::TableItem_new_bee();
        AwardUtils::TableItem_lucky_rp();
        AwardUtils::TableItem_receive_rp();
        AwardUtils::TableItem_sky_rp();
        AwardUtils::TableItem_sign_rp();
        AwardUtils::TableItem_cash_task_fish();
        AwardUtils::TableItem_cash_task_rp();
        AwardUtils::TableItem_cash_task_dp();
        AwardUtils::TableItem_lucky_wheel_dp1();
        AwardUtils::TableItem_lucky_wheel_dp2();
        AwardUtils::TableItem_lucky_wheel_fish();
        AwardUtils::TableItem_lucky_wheel_rp1();
        AwardUtils::TableItem_lucky_wheel_rp2();
        AwardUtils::TableItem_lucky_wheel_rp3();
        AwardUtils::TableItem_level_up_rp();
        AwardUtils::TableItem_lucky_cat_rp();
        AwardUtils::TableItem_gallery_normal_rp();
        AwardUtils::TableItem_cat_special_lion();
        AwardUtils::TableItem_cat_special_tiger();
        AwardUtils::TableItem_cat_special_panda();
    });
}

}  // namespace
