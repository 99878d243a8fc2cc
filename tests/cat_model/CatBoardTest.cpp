// The board record: a new player's board, the stored keys and the save
// stamp, the daily reset and the wild-cat recount at load, adding and
// removing cats, the automatic pair finder, merge results and the best cat.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "CatModelFixture.h"

namespace CatModelTest {
namespace {

using Velkgame::Cat::CatStoData;

// These tests drive CatManager directly, without a scene, and compare its state in memory with the
// record it stores. Tables and any hand-made record go in before LoadData, because a second load
// for the same user in one process does nothing. ResetProcess therefore stands for a restart that
// keeps the stored records, while ResetProcessAndData clears those as well. After a load the first
// cat normally sits in slot 1, so cats added by a test start at slot 2. Some changes save at once
// and others wait for SaveData, and the checks on the stored record pin down which is which.
class CatBoardTest : public CatModelFixture {
protected:
    void SetUp() override
    {
        CatModelFixture::SetUp();
        // The shipped tables are the default; a test that needs special rows replaces them with
        // UseTables before it loads the board.
        LoadShippedTables();
    }

    CatManager& Manager() { return CatManager::Instance(); }

    // Cats put on a freshly loaded board, answering their slots.
    std::vector<int> AddCats(const std::vector<int>& catIds)
    {
        // The slots come back in the order of the ids given, so slots[i] is where catIds[i] went.
        std::vector<int> slots;
        for (int id : catIds) slots.push_back(Manager().AddNewCat(id));
        return slots;
    }
};

TEST_F(CatBoardTest, NewPlayerStartsWithTheFirstCatBoughtForFreeAndStored)
{
    Manager().LoadData();

    EXPECT_EQ(Manager().CatPool().Items(), (std::map<int, int>{{1, 1}}));
    // TopIndex is the next slot to hand out, not the last one used: with slot 1 taken it is 2.
    EXPECT_EQ(Manager().TopIndex(), 2);
    EXPECT_EQ(Manager().GetCatBuyNum(1), 1);
    EXPECT_EQ(Manager().GetCatHistoryNum(1), 1);
    EXPECT_EQ(Manager().WaitingCatId(), 1);  // the shipped level-1 buy range is (1, 1)

    const auto stored = StoredRecord("Cat");
    ASSERT_TRUE(stored);
    std::set<std::string> keys;
    // Comparing the whole key set makes the test fail when a field is added, dropped or renamed.
    // The names are the storage format, so a renamed key would no longer match records already
    // stored.
    for (const auto& [key, value] : stored->items()) keys.insert(key);
    EXPECT_EQ(keys, (std::set<std::string>{"CatLevel", "CatteryLevel", "DisplayCatId", "WaitingCatId", "TopIndex",
                                           "WildCatNum", "WildCatMergeCounter", "MergeNum", "MouseNum", "AutoMergeNum",
                                           "MultipleOutputNum", "CatPool", "CatBuyNumDict", "CatHistoryNumDict",
                                           "AwardDict", "LastUpdateTicks"}));
    // JSON object keys are strings, so slot 1 is stored as "1" while the cat id stays a number.
    EXPECT_EQ((*stored)["CatPool"], nlohmann::json::parse(R"({"1":1})"));
    EXPECT_EQ((*stored)["CatBuyNumDict"], nlohmann::json::parse(R"({"1":1})"));
    EXPECT_EQ((*stored)["TopIndex"], 2);
}

TEST_F(CatBoardTest, SaveWritesBeforeStampingSoTheStoredTimeIsThePreviousSave)
{
    Manager().LoadData();
    const Engine::Ticks first = Clock().NowTicks();
    Clock().AdvanceSeconds(60);
    const Engine::Ticks second = Clock().NowTicks();
    Manager().SaveData();

    // The record still carries the time of the load, 60 seconds older than the stamp now in
    // memory, which goes out only with a later save.
    EXPECT_EQ((*StoredRecord("Cat"))["LastUpdateTicks"].get<std::int64_t>(), first);
    EXPECT_EQ(Manager().Data().LastUpdateTicks, second);
}

TEST_F(CatBoardTest, ARestartLoadsTheStoredBoard)
{
    Manager().LoadData();
    AddCats({5, 7});
    Manager().IncreaseMergeNum();
    // Adding cats saves by itself but raising the merge count does not, so without this call the
    // restart would find a MergeNum of 0.
    Manager().SaveData();

    ResetProcess();
    // The tables are lost with the process, so they are loaded again before the board that depends
    // on them.
    LoadShippedTables();
    Manager().LoadData();
    EXPECT_EQ(Manager().CatPool().Items(), (std::map<int, int>{{1, 1}, {2, 5}, {3, 7}}));
    EXPECT_EQ(Manager().TopIndex(), 4);
    EXPECT_EQ(Manager().MergeNum(), 1);
    EXPECT_EQ(Manager().GetCatHistoryNum(7), 1);
}

TEST_F(CatBoardTest, DailyCountersResetOnlyWhenTheStoredSaveIsBeforeTodaysMidnight)
{
    const struct {
        Engine::LocalDateTime savedAt;
        bool reset;
    } cases[] = {
        {{2026, 12, 21, 23, 59, 0}, true},
        {{2026, 12, 22, 0, 0, 0}, false},  // midnight itself is today
        {{2026, 12, 22, 0, 1, 0}, false},
    };
    for (const auto& c : cases) {
        // Without a reset the second and third cases would keep the board of the first, since
        // LoadData would not read the new record.
        ResetProcess();
        LoadShippedTables();
        CatStoData record;
        record.CatPool[1] = 1;
        record.TopIndex = 2;
        record.MouseNum = 4;
        record.AutoMergeNum = 2;
        record.MultipleOutputNum = 3;
        record.MergeNum = 17;
        record.LastUpdateTicks = Engine::ToTicks(c.savedAt);
        StoreRecord("Cat", record);

        Manager().LoadData();
        const CatStoData& data = Manager().Data();
        EXPECT_EQ(data.MouseNum, c.reset ? 0 : 4) << c.savedAt.day << " " << c.savedAt.hour;
        EXPECT_EQ(data.AutoMergeNum, c.reset ? 0 : 2);
        EXPECT_EQ(data.MultipleOutputNum, c.reset ? 0 : 3);
        // MergeNum is a running total and not a daily counter, so it survives in every case.
        EXPECT_EQ(data.MergeNum, 17);
    }
}

TEST_F(CatBoardTest, LoadRecountsTheWildCatsOnTheBoard)
{
    CatStoData record;
    record.CatPool[1] = 34;
    record.CatPool[2] = 3;
    record.CatPool[3] = 34;
    record.TopIndex = 4;
    // The stored count is wrong on purpose: slots 1 and 3 hold the wild cat, so the load has to
    // arrive at 2.
    record.WildCatNum = 0;
    // A stamp of the current time keeps the daily reset out of this test.
    record.LastUpdateTicks = Clock().NowTicks();
    StoreRecord("Cat", record);

    Manager().LoadData();
    EXPECT_EQ(Manager().WildCatId(), 34);
    EXPECT_EQ(Manager().Data().WildCatNum, 2);
    EXPECT_TRUE(_log.Contains("ZZ[CatManager]: CheckWildCatNum; fail; false=0,true=2"));
    // The corrected count is written back during the load, without a separate save.
    EXPECT_EQ((*StoredRecord("Cat"))["WildCatNum"], 2);
}

TEST_F(CatBoardTest, LoadRunsOncePerProcess)
{
    Manager().LoadData();
    const auto galleryCount = Manager().GalleryCatList().size();
    AddCats({3});
    Manager().LoadData();
    // The gallery list is built at load, so a changed length would give away a second run.
    EXPECT_EQ(Manager().GalleryCatList().size(), galleryCount);
    EXPECT_TRUE(Manager().CatPool().Contains(2));
}

TEST_F(CatBoardTest, DerivedListsAreSortedAndTyped)
{
    Manager().LoadData();
    const auto& gallery = Manager().GalleryCatList();
    ASSERT_EQ(gallery.size(), 34u);
    EXPECT_TRUE(std::is_sorted(gallery.begin(), gallery.end(), [](auto& a, auto& b) { return a->Id < b->Id; }));
    std::vector<int> special;
    for (const auto& row : Manager().SpecialGalleryCatList()) special.push_back(row->Id);
    EXPECT_EQ(special, (std::vector<int>{31, 32, 33}));
    EXPECT_EQ(Manager().GetBuyLevelMinMax(8), (std::pair{2, 4}));
    // A level outside the table answers (0, 0) instead of failing, so a caller has to be ready for
    // an empty range.
    EXPECT_EQ(Manager().GetBuyLevelMinMax(99), (std::pair{0, 0}));
}

TEST_F(CatBoardTest, AddNewCatTakesTheNextSlotCountsHistoryAndSaves)
{
    Manager().LoadData();
    // The counter is created after the load, so it sees only the event of the cat added below.
    EventCounter<CatManager::CatDataChangeEvent> events;
    const int slot = Manager().AddNewCat(9);
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(Manager().TopIndex(), 3);
    EXPECT_TRUE(Manager().IsCatUnlock(9));
    // Unlocking goes by the cat's own id: owning cat 9 says nothing about cat 10.
    EXPECT_FALSE(Manager().IsCatUnlock(10));
    EXPECT_EQ(events.Count(), 1);
    EXPECT_EQ((*StoredRecord("Cat"))["CatPool"]["2"], 9);
}

TEST_F(CatBoardTest, AddNewCatRefusesASlotADamagedRecordAlreadyUses)
{
    CatStoData record;
    record.CatPool[1] = 1;
    record.CatPool[2] = 4;
    record.TopIndex = 2;  // behind the board
    record.LastUpdateTicks = Clock().NowTicks();
    StoreRecord("Cat", record);
    Manager().LoadData();
    // TopIndex points at slot 2, which already holds cat 4. Throwing keeps that cat, where a plain
    // write would replace it with cat 3 and lose it.
    EXPECT_THROW(Manager().AddNewCat(3), std::logic_error);
    EXPECT_EQ(Manager().CatPool().Get(2), 4);
}

TEST_F(CatBoardTest, RemoveCatSavesEvenForAnEmptySlotAndCountsWildCatsOut)
{
    Manager().LoadData();
    const std::vector<int> slots = AddCats({34, 3});
    // Set by hand so that the count is known to match the one wild cat on the board.
    Manager().Data().WildCatNum = 1;

    EventCounter<CatManager::CatDataChangeEvent> events;
    // Slot 99 is empty: the board keeps its three cats, yet the change event still fires.
    Manager().RemoveCat(99);
    EXPECT_EQ(events.Count(), 1);
    EXPECT_EQ(Manager().CurrentCatInSlot(), 3);

    Manager().RemoveCat(slots[0]);
    EXPECT_EQ(Manager().Data().WildCatNum, 0);
    Manager().RemoveCat(slots[1]);
    // Removing a normal cat must leave the count alone; otherwise it would drop to -1 here.
    EXPECT_EQ(Manager().Data().WildCatNum, 0);
    EXPECT_EQ(events.Count(), 3);
    EXPECT_EQ(StoredRecord("Cat")->at("CatPool"), nlohmann::json::parse(R"({"1":1})"));
}

TEST_F(CatBoardTest, PoolIsFullAtTheSlotLimit)
{
    Manager().LoadData();
    // With a limit of 12 the loop runs for i = 1 to 10. Ten cats plus the first one make 11, one
    // short of full, so the next cat is the one that fills the board.
    for (int i = 1; i < Manager().CatSlotNum() - 1; ++i) Manager().AddNewCat(2);
    EXPECT_FALSE(Manager().IsPoolFull());
    Manager().AddNewCat(2);
    EXPECT_TRUE(Manager().IsPoolFull());
    EXPECT_EQ(Manager().CurrentCatInSlot(), 12);
}

TEST_F(CatBoardTest, PairFinderOffersOnlyNormalCatsThatCanMerge)
{
    const struct {
        const char* name;
        std::vector<int> cats;  // the board after the first cat (id 1, slot 1)
        std::set<int> pairIds;  // the ids of the answered slots; empty: (-1, -1)
    } cases[] = {
        {"smallest id seen twice", {5, 5, 5, 3, 3}, {3}},
        {"first cat pairs with an equal one", {1, 9}, {1}},
        {"two wild cats", {34, 34}, {}},
        {"two equal special cats never merge", {31, 31}, {}},
        {"special pair skipped for a normal one", {31, 31, 30, 30}, {30}},
        {"no two equal cats", {2, 3, 4}, {}},
    };
    for (const auto& c : cases) {
        // The stored data goes too, unlike in the restart tests, or the cats saved by the previous
        // case would load into this one.
        ResetProcessAndData();
        LoadShippedTables();
        Manager().LoadData();
        AddCats(c.cats);
        const auto [a, b] = Manager().FindSameCatIndexPair();
        if (c.pairIds.empty()) {
            EXPECT_EQ(std::pair(a, b), std::pair(-1, -1)) << c.name;
            continue;
        }
        // Two different slots are required, so a cat is never paired with itself.
        ASSERT_NE(a, b) << c.name;
        // The check is on the cat id, not on exact slots. In the first case the cats 5 come
        // earlier and there are three of them, yet the answer must be the two cats 3, because the
        // smaller id wins.
        const int id = *c.pairIds.begin();
        EXPECT_EQ(Manager().CatPool().Get(a), id) << c.name;
        EXPECT_EQ(Manager().CatPool().Get(b), id) << c.name;
    }
}

TEST_F(CatBoardTest, PairFinderSkipsNormalCatsWithoutAMergeResult)
{
    // Cat 1 has no merge result, cat 4 names a level without cats; only the
    // two cats 2 can merge, although the cats 1 have the smaller id.
    UseTables({CatRow(1, 1, 1, 0, 1, 1), CatRow(2, 2, 1, 3), CatRow(3, 3), CatRow(4, 4, 1, 9)}, {CatteryRow(1, 0)});
    Manager().LoadData();
    // With the first cat in slot 1, the board now holds two each of the cats 1, 4 and 2. The cats
    // 2 were added last, so they are slots[3] and slots[4].
    const std::vector<int> slots = AddCats({1, 4, 4, 2, 2});
    EXPECT_EQ(Manager().FindSameCatIndexPair(), std::pair(slots[3], slots[4]));
    // One cat 2 is left. Equal pairs of cats 1 and 4 are still on the board, but neither has a
    // result, so the finder must answer that there is no pair.
    Manager().RemoveCat(slots[3]);
    EXPECT_EQ(Manager().FindSameCatIndexPair(), std::pair(-1, -1));
}

TEST_F(CatBoardTest, MergeResultOfNormalSpecialWildAndUnknownCats)
{
    Manager().LoadData();
    // There are two different answers for no result: -1 for a special cat, and 0 for a cat without
    // a merge target or an unknown id. A caller has to test for an id above 0, since checking for
    // just one of them would take the other for a cat.
    EXPECT_EQ(Manager().GetMergedCatId(1), 2);
    EXPECT_TRUE(_log.Contains("ZZ[CatManager]: MergedId=2"));
    EXPECT_EQ(Manager().GetMergedCatId(31), -1);  // special
    EXPECT_EQ(Manager().GetMergedCatId(34), 0);   // wild: MergeId 0
    EXPECT_EQ(Manager().GetMergedCatId(999), 0);  // no row
}

TEST_F(CatBoardTest, MergeIntoALevelOfSpecialCatsDrawsByTheirWeights)
{
    // Cat 30 merges into level 31: cats 31, 32, 33 weigh 50, 30, 20.
    Manager().LoadData();
    std::map<int, int> seen;
    // With 10000 draws the standard deviation of a share near 0.5 is about 0.005, so the tolerance
    // of 0.03 is some six times that and a chance failure is very unlikely.
    constexpr int kDraws = 10000;
    for (int i = 0; i < kDraws; ++i) ++seen[Manager().GetMergedCatId(30)];
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[31] / double(kDraws), 0.5, 0.03);
    EXPECT_NEAR(seen[32] / double(kDraws), 0.3, 0.03);
    EXPECT_NEAR(seen[33] / double(kDraws), 0.2, 0.03);
}

TEST_F(CatBoardTest, MergeIdNamingALevelWithoutCatsYieldsNothing)
{
    UseTables({CatRow(1, 1, 1, 2, 1, 1), CatRow(2, 2, 1, 7, 1, 1)}, {CatteryRow(1, 0)});
    Manager().LoadData();
    // Cat 2 names level 7, which no row has, so the answer is 0. Cat 1 names level 2 and gets cat
    // 2, which shows that the table itself works.
    EXPECT_EQ(Manager().GetMergedCatId(2), 0);
    EXPECT_EQ(Manager().GetMergedCatId(1), 2);
}

TEST_F(CatBoardTest, TryLevelupRecordsOnlyABetterCatAndAHigherLevel)
{
    // Cats 2 and 3 share level 2; cat 5 sits at level 9 below a better id.
    UseTables({CatRow(1, 1), CatRow(2, 2), CatRow(3, 2), CatRow(5, 9), CatRow(6, 3)}, {CatteryRow(1, 0)});
    Manager().LoadData();

    // An id without a row is refused and logged, and the best cat stays as it was.
    EXPECT_FALSE(Manager().TryLevelup(404));
    EXPECT_TRUE(_log.Contains("ZZ[CatManager]: TryLevelup; td==null; id=404"));

    EXPECT_TRUE(Manager().TryLevelup(2));
    EXPECT_EQ(Manager().DisplayCatId(), 2);
    EXPECT_EQ(Manager().CatLevel(), 2);

    EXPECT_TRUE(Manager().TryLevelup(3));  // a better cat of the same level
    EXPECT_EQ(Manager().DisplayCatId(), 3);
    EXPECT_EQ(Manager().CatLevel(), 2);

    EXPECT_TRUE(Manager().TryLevelup(6));
    // Cat 6 at level 3 is now the best. Cat 5 has level 9 but the smaller id, so it is refused and
    // CatLevel stays at 3. Offering cat 6 again fails too, because the id must be strictly larger.
    EXPECT_FALSE(Manager().TryLevelup(5));  // a higher level, but not a larger id
    EXPECT_FALSE(Manager().TryLevelup(6));
    EXPECT_EQ(Manager().CatLevel(), 3);
    // The new best cat is in the record without a call to SaveData.
    EXPECT_EQ((*StoredRecord("Cat"))["DisplayCatId"], 6);
}

TEST_F(CatBoardTest, AwardAndMergeCountersWaitForTheNextSave)
{
    Manager().LoadData();
    EXPECT_FALSE(Manager().IsNormalProgressAwardReceived());
    // Both kinds of award share one dictionary: 1000 is the key of the normal progress award,
    // while a special unlock award is kept under the cat's own id, here 31.
    Manager().IncreaseAwardReceivedNum(1000);
    Manager().IncreaseAwardReceivedNum(31);
    EXPECT_EQ(Manager().IncreaseMergeNum(), 1);
    EXPECT_TRUE(Manager().IsNormalProgressAwardReceived());
    EXPECT_TRUE(Manager().IsSpecialUnlockAwardReceived(31));
    EXPECT_FALSE(Manager().IsSpecialUnlockAwardReceived(32));
    // The count is 1 in memory but still 0 in the record, so it would be lost if the process ended
    // before the next save.
    EXPECT_EQ((*StoredRecord("Cat"))["MergeNum"], 0);

    Manager().SaveData();
    const auto stored = StoredRecord("Cat");
    EXPECT_EQ((*stored)["MergeNum"], 1);
    EXPECT_EQ((*stored)["AwardDict"], nlohmann::json::parse(R"({"1000":1,"31":1})"));
}

TEST_F(CatBoardTest, TheRecordLoadsOnDemandForABoardOpenedOnItsOwn)
{
    // No start-up object and no tables loaded: the first access loads both.
    ResetProcess();
    // Reading the pool is enough to trigger the load; the test never calls LoadData itself.
    EXPECT_EQ(Manager().CatPool().Items(), (std::map<int, int>{{1, 1}}));
    EXPECT_EQ(Manager().WildCatId(), 34);
}

}  // namespace
}  // namespace CatModelTest
