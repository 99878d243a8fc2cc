// The fake leaderboard: generated from the first 50 name rows inside each
// row's ranges, sorted and numbered, stored, and regenerated only on the
// first load of a new local day.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "FakeRankNameTableDataItem.h"
#include "RankManager.h"
#include "tablestore/TableManager.h"

namespace EconomyTest {
namespace {

using namespace Velkgame::Records;
using namespace Velkgame::Core;
using namespace Velkgame::Economy;

// Puts a name table with known ranges in the cache, sets the clock, lets the rank manager load,
// then compares the boards in memory with the record it stored. Rows have to be cached before
// LoadData, because the boards are drawn from them during that call. Since every row carries its
// own money and level range, an expected value can be worked out from the row alone.
FakeRankNameTableDataItem NameRow(int id, std::vector<float> money, std::vector<int> level)
{
    FakeRankNameTableDataItem row;
    row.Id = id;
    // The four-letter prefix is what substr(4) cuts off in the first test: "name37" gives 37, the
    // row's id.
    row.Name = "name" + std::to_string(id);
    row.Money = std::move(money);
    row.Level = std::move(level);
    return row;
}

class RankManagerTest : public EconomyFixture {
protected:
    static RankManager& Rank() { return RankManager::Instance(); }
    static void CacheRows(int count)
    {
        std::vector<FakeRankNameTableDataItem> rows;
        for (int i = 1; i <= count; ++i) rows.push_back(NameRow(i, {1.0f, 500.0f}, {1, 40}));
        TableManager::CacheTable<FakeRankNameTableDataItem>(std::move(rows));
    }
};

TEST_F(RankManagerTest, EightyNameRowsMakeBoardsOfTheFirstFiftySortedAndNumbered)
{
    CacheRows(80);
    SetNow(2026, 12, 22, 10);
    Rank().LoadData();
    const auto& data = Rank().FakeStoData();
    ASSERT_EQ(data.FakeLevelList.size(), 50u);
    ASSERT_EQ(data.FakeMoneyList.size(), 50u);
    for (std::size_t i = 0; i < 50; ++i) {
        const auto& level = data.FakeLevelList[i];
        const auto& money = data.FakeMoneyList[i];
        EXPECT_EQ(level.Rank, static_cast<int>(i) + 1);
        EXPECT_EQ(money.Rank, static_cast<int>(i) + 1);
        if (i > 0) {
            // Ties are certain here: 50 rows share the 39 levels from 1 to 39, so neighbours may
            // be equal while their ranks still differ.
            EXPECT_GE(data.FakeLevelList[i - 1].Level, level.Level);
            EXPECT_GE(data.FakeMoneyList[i - 1].Money, money.Money);
        }
        // Only the first 50 rows take part; a level's upper bound is exclusive.
        EXPECT_LE(std::stoi(level.Name.substr(4)), 50) << level.Name;
        EXPECT_LE(std::stoi(money.Name.substr(4)), 50) << money.Name;
        EXPECT_GE(level.Level, 1);
        EXPECT_LT(level.Level, 40);
        EXPECT_GE(money.Money, 1.0f);
        EXPECT_LE(money.Money, 500.0f);
    }
    EXPECT_TRUE(_log->Contains("FakeStoData==null"));
    const auto stored = ReadRecord("FakeRank");
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["FakeLevelList"].size(), 50u);
    EXPECT_EQ((*stored)["LastUpdateTicks"].get<std::int64_t>(), At(2026, 12, 22, 10));
}

TEST_F(RankManagerTest, FixedRangesAndPlacesByValue)
{
    // Ranges of a single value take chance out of the draw: {10, 11} can only give 10 with its
    // exclusive upper bound. The amounts 123.45 and 123.90 share their whole part, so name2 leads
    // only if the fractions are compared too.
    TableManager::CacheTable<FakeRankNameTableDataItem>({
        NameRow(1, {123.45f, 123.45f}, {10, 11}),
        NameRow(2, {123.90f, 123.90f}, {12, 13}),
        NameRow(3, {5.5f, 5.5f}, {3, 4}),
    });
    Rank().LoadData();
    const auto& data = Rank().FakeStoData();
    ASSERT_EQ(data.FakeMoneyList.size(), 3u);
    EXPECT_EQ(data.FakeMoneyList[0].Name, "name2");
    EXPECT_EQ(data.FakeMoneyList[1].Name, "name1");
    EXPECT_FLOAT_EQ(data.FakeMoneyList[2].Money, 5.5f);
    EXPECT_EQ(data.FakeLevelList[0].Level, 12);
    EXPECT_EQ(data.FakeLevelList[1].Level, 10);
    EXPECT_EQ(data.FakeLevelList[1].Rank, 2);
}

TEST_F(RankManagerTest, ASecondLoadTheSameDayKeepsTheBoardsAndTheNextDayReplacesThem)
{
    CacheRows(60);
    SetNow(2026, 12, 22, 9);
    Rank().LoadData();
    // The whole record is kept as text, so a rewritten stamp would show up as well as a changed
    // board.
    const std::string first = ReadRecord("FakeRank")->dump();

    SetNow(2026, 12, 22, 23, 59, 59);
    Rank().LoadData();
    EXPECT_EQ(ReadRecord("FakeRank")->dump(), first);

    // Two seconds after the load before it and about 15 hours after the first one: the change of
    // date counts, not a full day elapsed.
    SetNow(2026, 12, 23, 0, 0, 1);
    Rank().LoadData();
    const auto next = ReadRecord("FakeRank");
    EXPECT_NE(next->dump(), first);
    EXPECT_EQ((*next)["LastUpdateTicks"].get<std::int64_t>(), At(2026, 12, 23, 0, 0, 1));
    EXPECT_EQ((*next)["FakeMoneyList"].size(), 50u);
}

TEST_F(RankManagerTest, AShortTableMakesShortBoards)
{
    // Fifty is a ceiling, not a required size: two rows give two entries, with no padding.
    CacheRows(2);
    Rank().LoadData();
    EXPECT_EQ(Rank().FakeStoData().FakeLevelList.size(), 2u);
    EXPECT_EQ(Rank().FakeStoData().FakeMoneyList.size(), 2u);
}

}  // namespace
}  // namespace EconomyTest
