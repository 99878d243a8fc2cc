// Buying: the price curve and its cap, the walk to the next waiting cat
// (wrapping, capped kinds, an old cat outside the range, a level without a
// range), buying onto the board, random cats of the range and the lucky
// cat's free cat recorded on the board.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "CatModelFixture.h"

namespace CatModelTest {
namespace {

// Each row built by CatRow starts at a price of 100, grows by a factor of 1.1 per purchase and
// stops growing at 30 purchases. The cases below rest on these three numbers.
class CatBuyingTest : public CatModelFixture {
protected:
    // Buy ranges by cat level: 1 -> (3, 6) (the later of two level-1 rows),
    // 2 -> (7, 9), 3 -> (4, 5); no other level has one.
    void SetUp() override
    {
        CatModelFixture::SetUp();
        std::vector<CatTableDataItem> cats;
        cats.push_back(CatRow(1, 1, 1, 2, 1, 1));
        cats.push_back(CatRow(2, 2, 1, 3, 7, 9));
        cats.push_back(CatRow(3, 3, 1, 4, 4, 5));
        // Cats 4 to 10 sit at levels 14 to 20 and carry no buy range, so they can be offered by
        // the ranges of other rows without adding one for the levels tested here.
        for (int id = 4; id <= 10; ++id) cats.push_back(CatRow(id, 10 + id, 1, 1));
        cats.push_back(CatRow(11, 1, 1, 2, 3, 6));
        UseTables(std::move(cats), {CatteryRow(1, 0)});
        Manager().LoadData();
    }

    CatManager& Manager() { return CatManager::Instance(); }

    // Writes the count directly, without a purchase, so neither the board nor the waiting cat
    // moves. A count of 30 makes a kind capped for the walk.
    void SetBoughtTimes(int catId, int times) { Manager().Data().CatBuyNumDict[catId] = times; }
};

// The price is 100 x 1.1^n, where n is the number of purchases but at most 30. 31 and 45 purchases
// therefore cost the same as 30, about 1744.94.
TEST_F(CatBuyingTest, PriceGrowsPerPurchaseUpToTheCap)
{
    const struct {
        int bought;
        double price;
    } cases[] = {
        {0, 100},
        {1, 100 * 1.1},
        {2, 100 * std::pow(1.1, 2)},
        {30, 100 * std::pow(1.1, 30)},
        {31, 100 * std::pow(1.1, 30)},  // beyond the cap (through the walk's fallback)
        {45, 100 * std::pow(1.1, 30)},
    };
    for (const auto& c : cases) {
        SetBoughtTimes(5, c.bought);
        EXPECT_DOUBLE_EQ(Manager().GetCatPrice(5), c.price) << c.bought;
    }
    EXPECT_NEAR(Manager().GetCatPrice(5), 1744.94, 0.01);
    // An id without a row costs the largest double instead of failing.
    EXPECT_EQ(Manager().GetCatPrice(404), std::numeric_limits<double>::max());

    SetBoughtTimes(5, 0);
    EXPECT_EQ(Manager().GetCatPriceText(5), "100");
    Manager().Data().WaitingCatId = 5;
    EXPECT_DOUBLE_EQ(Manager().WaitingCatPrice(), 100);
    EXPECT_EQ(Manager().WaitingCatPriceText(), "100");
}

// The walk starts at the old id plus one, goes back to min after max and passes over capped kinds.
// From 4 in the range (3, 6) with 5 and 6 capped, it tries 5 and 6, wraps and takes 3. If a whole
// pass finds nothing, min is returned even when it is capped itself.
TEST_F(CatBuyingTest, NextWaitingCatWalksTheBuyRange)
{
    const struct {
        const char* name;
        int catLevel;
        int waiting;
        // Ids that get 30 purchases before the walk.
        std::vector<int> capped;
        int next;
    } cases[] = {
        {"wraps from max to min", 1, 6, {}, 3},
        {"skips capped kinds", 1, 4, {5, 6}, 3},
        {"every kind capped: back at the old cat, min", 1, 4, {3, 4, 5, 6}, 3},
        {"level rose: ids between old and min are offered", 2, 4, {}, 5},
        {"old below the range, nothing qualifies: one pass, min", 2, 4, {5, 6, 7, 8, 9}, 7},
        {"old above the range", 1, 10, {3}, 4},
        {"old above the range, nothing qualifies", 1, 10, {3, 4, 5, 6}, 3},
        {"next id inside the range", 1, 3, {}, 4},
    };
    for (const auto& c : cases) {
        // Purchase counts live in the shared manager, so without clearing them the kinds capped by
        // one case would stay capped in the next.
        Manager().Data().CatBuyNumDict.Clear();
        for (int id : c.capped) SetBoughtTimes(id, 30);
        Manager().Data().CatLevel = c.catLevel;
        Manager().Data().WaitingCatId = c.waiting;
        EXPECT_EQ(Manager().GenNextWaitingCatId(), c.next) << c.name;
        // The result is also stored as the new waiting cat, not just returned.
        EXPECT_EQ(Manager().WaitingCatId(), c.next) << c.name;
    }
    EXPECT_TRUE(_log.Contains("ZZ[CatManager]: GenNextWaitingCatId; old=6,new=3"));
}

// No row starts a range for level 7, so the minimum comes out as 0. Both the walk and the random
// draw turn that 0 into cat 1, and the old waiting cat 4 plays no part.
TEST_F(CatBuyingTest, ALevelWithoutARangeFallsBackToCatOne)
{
    Manager().Data().CatLevel = 7;
    Manager().Data().WaitingCatId = 4;
    EXPECT_EQ(Manager().GenNextWaitingCatId(), 1);
    EXPECT_TRUE(_log.Contains("ZZ[CatManager]: GenNextWaitingCatId; levelMin = 0"));

    EXPECT_EQ(Manager().GetRandomCatIdInLevelRange().CatId, 1);
    EXPECT_TRUE(_log.Contains("ZZ[CatManager]: GetRandomCatIdInLevelRange; res = 0"));
}

TEST_F(CatBuyingTest, BuyingTheWaitingCatPutsItOnTheBoardAndPicksTheNext)
{
    Manager().Data().WaitingCatId = 4;
    // Read before the purchase, because this is the index the bought cat will take.
    const int topIndex = Manager().TopIndex();
    const auto bought = Manager().AddWaitingCat();
    EXPECT_EQ(bought.CatIndex, topIndex);
    EXPECT_EQ(bought.CatId, 4);
    EXPECT_EQ(Manager().CatPool().Get(topIndex), 4);
    EXPECT_EQ(Manager().GetCatBuyNum(4), 1);
    EXPECT_EQ(Manager().GetCatHistoryNum(4), 1);
    EXPECT_EQ(Manager().WaitingCatId(), 5);
    // The stored dictionary is JSON, so the cat id is a string key there.
    EXPECT_EQ((*StoredRecord("Cat"))["CatBuyNumDict"]["4"], 1);
}

// Max is exclusive for the random draw, unlike in the walk: (4, 5) can only give 4, and (3, 6)
// gives 3, 4 or 5.
TEST_F(CatBuyingTest, RandomCatOfTheRangeNeverDrawsMaxAndOnlyReservesASlot)
{
    Manager().Data().CatLevel = 3;  // range (4, 5)
    const int topIndex = Manager().TopIndex();
    const auto board = Manager().CatPool().Items();
    for (int i = 0; i < 200; ++i) {
        const auto drawn = Manager().GetRandomCatIdInLevelRange();
        EXPECT_EQ(drawn.CatId, 4);
        // Each draw takes the next index although no cat is placed, so the index climbs by one per
        // draw while the board stays equal to the copy taken before.
        EXPECT_EQ(drawn.CatIndex, topIndex + i);
    }
    EXPECT_EQ(Manager().CatPool().Items(), board);
    EXPECT_EQ(Manager().GetCatBuyNum(4), 0);

    Manager().Data().CatLevel = 1;  // range (3, 6)
    std::set<int> seen;
    // 300 draws among three ids make a missing one practically impossible, and the fixture's fixed
    // seed keeps the sequence repeatable.
    for (int i = 0; i < 300; ++i) seen.insert(Manager().GetRandomCatIdInLevelRange().CatId);
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
}

TEST_F(CatBuyingTest, TheLuckyFreeCatIsRecordedOnTheBoardLikeEveryOtherCat)
{
    Manager().Data().CatLevel = 3;  // range (4, 5): always cat 4
    // A first cat 4 gives the lucky one a partner to merge with. It takes the index just below
    // topIndex and accounts for one of the two in the history count.
    Manager().AddNewCat(4);
    const int topIndex = Manager().TopIndex();
    const int before = Manager().CurrentCatInSlot();

    const auto lucky = Manager().AddLuckyFreeCat();
    EXPECT_EQ(lucky.CatIndex, topIndex);  // the slot a reservation would have handed out
    EXPECT_EQ(lucky.CatId, 4);
    EXPECT_EQ(Manager().TopIndex(), topIndex + 1);
    EXPECT_EQ(Manager().CurrentCatInSlot(), before + 1);
    EXPECT_EQ(Manager().GetCatHistoryNum(4), 2);
    EXPECT_EQ(Manager().GetCatBuyNum(4), 0);  // free: not a purchase
    EXPECT_EQ((*StoredRecord("Cat"))["CatPool"][std::to_string(topIndex)], 4);

    // It can merge with the equal cat already there.
    const auto [a, b] = Manager().FindSameCatIndexPair();
    // Compared as a set because either cat of the pair may come first.
    EXPECT_EQ(std::set<int>({a, b}), (std::set<int>{topIndex - 1, topIndex}));
}

}  // namespace
}  // namespace CatModelTest
