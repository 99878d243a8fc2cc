// The board actions and panel rewards on the models alone, started the way
// the simulator starts them: records in memory, no screens. A new cat level
// or cattery level reached through them refreshes the game tasks that copy
// it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <thread>

#include "BoardPlay.h"
#include "CatManager.h"
#include "CatStoData.h"
#include "ClientDataManager.h"
#include "FishManager.h"
#include "GlobalParamManager.h"
#include "PanelRewards.h"
#include "RedPacketClaims.h"
#include "TaskManager.h"
#include "TaskStoData.h"
#include "events/CoreEvents.h"
#include "harness/EventCounter.h"
#include "harness/KillChild.h"
#include "sim/ModelsFixture.h"
#include "storage/CurrentUser.h"
#include "storage/LocalStorageKeys.h"
#include "storage/StorageManager.h"
#include "ui/UIManager.h"

namespace SimTest {
namespace {

using Velkgame::Cat::CatManager;
using Velkgame::Cat::FishManager;
using Velkgame::CatPlay::BoardPlay;
using Velkgame::CatPlay::PanelRewards;
using Velkgame::CatPlay::RedPacketClaims;
namespace Core = Velkgame::Core;
namespace Tables = Velkgame::Tables;
namespace Economy = Velkgame::Economy;

// The tests share Start() from the base fixture, which reseeds the generator with 99 each time, so
// random draws repeat from run to run and again after a restart inside a test.
class BoardPlayTest : public ModelsFixture {
protected:
    BoardPlayTest() : ModelsFixture(99) {}

    static FishManager& Fish() { return FishManager::Instance(); }
    // Answers the running count of the first task of the condition that has a table row. -1 means
    // no such task, which keeps it apart from a task still at 0.
    static int Counter(Economy::TaskCondTypeEnum type)
    {
        for (const int id : Economy::TaskManager::Instance().TaskIdsOf(type)) {
            if (auto td = Economy::TaskManager::Instance().GetTaskTableDataItem(id)) {
                return Economy::TaskManager::Instance().GetTaskCounterNum(*td);
            }
        }
        return -1;
    }
    // The stored count of the first task of a condition: for a reference
    // condition, what its last refresh copied.
    static int StoredCount(Economy::TaskCondTypeEnum type)
    {
        const std::vector<int>& ids = Economy::TaskManager::Instance().TaskIdsOf(type);
        const auto record =
            Core::StorageManager::LoadLocalDefault<Economy::TaskStoData>(Core::CurrentUser::Id(),
                                                                         Core::LocalStorageKeys::TaskStoKey);
        // A condition without tasks, a missing record and a task absent from the record all answer
        // -1, so a comparison with a real count fails instead of passing by chance.
        if (ids.empty() || !record) return -1;
        const auto entry = record->Dict.find(std::to_string(ids.front()));
        return entry == record->Dict.end() ? -1 : entry->second.Num;
    }
};

TEST_F(BoardPlayTest, BuyingPaysCountsAndStopsAtAFullBoardOrAnEmptyPurse)
{
    // Price, balance and count are taken before the purchase, as the checks below are differences
    // from that state.
    const double price = Cats().WaitingCatPrice();
    const double before = Fish().FishNum();
    const int buys = Counter(Economy::TaskCondTypeEnum::D_BuyCat);
    const BoardPlay::BuyResult bought = BoardPlay::BuyWaitingCat();
    ASSERT_EQ(bought.outcome, BoardPlay::BuyOutcome::Bought);
    EXPECT_TRUE(Cats().CatPool().Contains(bought.slot.CatIndex));
    EXPECT_DOUBLE_EQ(Fish().FishNum(), before - price);
    EXPECT_EQ(Counter(Economy::TaskCondTypeEnum::D_BuyCat), buys + 1);

    // Takes exactly the whole balance, so money is what the next purchase lacks.
    Fish().DecreaseNum(Fish().FishNum());
    EXPECT_EQ(BoardPlay::BuyWaitingCat().outcome, BoardPlay::BuyOutcome::LackOfMoney);
    EXPECT_TRUE(_log.Contains("ZZ[CatController]: Lack of Money"));

    // The purse is filled again before the board is, which leaves the full board as the only
    // ground for refusal.
    Fish().IncreaseNum(1e12);
    while (!Cats().IsPoolFull()) Cats().AddNewCat(1);
    // Read after the board is filled; a refused purchase must leave this balance exactly as it is.
    const double rich = Fish().FishNum();
    EXPECT_EQ(BoardPlay::BuyWaitingCat().outcome, BoardPlay::BuyOutcome::BoardFull);
    EXPECT_EQ(Fish().FishNum(), rich);
    EXPECT_FALSE(BoardPlay::AddLuckyFreeCat().has_value());
}

TEST_F(BoardPlayTest, AMergeOfTwoSlotsReplacesThemAndCountsEveryFifteenthAsALuckyPacket)
{
    // The interval comes from the table, so the loop makes just enough merges for one packet. At
    // 15 that is 30 cats added and 15 merges.
    const int every = Tables::GlobalParamManager::Instance().Lucky_Rp_Cat_Merge_Num();
    auto& lucky = Economy::ClientDataManager::LuckyRpManager();
    const int packets = lucky.Num();
    for (int i = 0; i < every; ++i) {
        const int a = Cats().AddNewCat(1);
        const int b = Cats().AddNewCat(1);
        const auto merged = BoardPlay::MergeSlots(a, b);
        // Both the result and the cat inside it must be present before the lines below read them,
        // hence an assertion that ends the test.
        ASSERT_TRUE(merged && merged->merged) << "merge " << i;
        EXPECT_FALSE(Cats().CatPool().Contains(a));
        EXPECT_FALSE(Cats().CatPool().Contains(b));
        EXPECT_EQ(merged->merged->CatId, 2);
        // Keep the board from filling up.
        Cats().RemoveCat(merged->merged->CatIndex);
    }
    // Compared with the full number rather than a difference, so this relies on no merges being
    // counted before the loop.
    EXPECT_EQ(Cats().MergeNum(), every);
    EXPECT_EQ(lucky.Num(), packets + 1);
    EXPECT_EQ(Counter(Economy::TaskCondTypeEnum::D_MergeCat), every);
}

TEST_F(BoardPlayTest, AMergeToANewCatLevelRefreshesTheTasksThatCopyIt)
{
    // Both values must start at 1, or the 2 expected below would not prove that this merge caused
    // the change.
    ASSERT_EQ(Cats().CatLevel(), 1);
    ASSERT_EQ(StoredCount(Economy::TaskCondTypeEnum::L_T_CatLevel), 1);
    // C++ leaves the order of the two AddNewCat calls open. It makes no difference here, as both
    // add the same cat.
    const auto merged = BoardPlay::MergeSlots(Cats().AddNewCat(1), Cats().AddNewCat(1));
    ASSERT_TRUE(merged && merged->levelUp);
    EXPECT_EQ(Cats().CatLevel(), 2);
    EXPECT_EQ(StoredCount(Economy::TaskCondTypeEnum::L_T_CatLevel), 2);
}

TEST_F(BoardPlayTest, TheCatteryGrowsWithTheFishGatheredAndItsTasksFollowEachLevel)
{
    // Level 2 of the shipped cattery asks for 2000 fish gathered, level 3 for 8000.
    const struct {
        // A running total to reach, not an amount to add.
        double gathered;
        int level;
        int refreshes;
    } cases[] = {{1999, 1, 0}, {2000, 2, 1}, {1e12, 3, 1}};
    for (const auto& c : cases) {
        // Adds only what is missing to the total. Starting from 0, the rounds add 1999, then 1,
        // then 1e12 - 2000, so the second one lands exactly on the threshold.
        Fish().IncreaseNum(c.gathered - Fish().FishAccNum());
        // A new counter each round, made after the fish are added, so it counts just the refreshes
        // of the level check that follows.
        const Harness::EventCounter<Core::GameTaskUpdateEvent> taskUpdates;
        BoardPlay::CheckCatteryLevelUp();
        EXPECT_EQ(Cats().CatteryLevel(), c.level) << c.gathered;
        EXPECT_EQ(taskUpdates.Count(), c.refreshes) << c.gathered;
        EXPECT_EQ(StoredCount(Economy::TaskCondTypeEnum::L_T_CatteryLevel), c.level) << c.gathered;
    }
}

TEST_F(BoardPlayTest, SlotsThatCannotMergeAreLeftAlone)
{
    const int one = Cats().AddNewCat(1);
    const int two = Cats().AddNewCat(2);
    const int lion = Cats().AddNewCat(31);
    const int lion2 = Cats().AddNewCat(31);
    // In order: two different cats, a slot with itself, a slot that is not on the board, and two
    // equal cats of id 31 that still do not merge.
    const struct {
        int a, b;
    } cases[] = {{one, two}, {one, one}, {one, 9999}, {lion, lion2}};
    for (const auto& c : cases) EXPECT_FALSE(BoardPlay::MergeSlots(c.a, c.b).has_value()) << c.a << "+" << c.b;
    EXPECT_EQ(Cats().MergeNum(), 0);
    EXPECT_TRUE(Cats().CatPool().Contains(one));
    EXPECT_TRUE(Cats().CatPool().Contains(lion2));
}

TEST_F(BoardPlayTest, SellingAndReleasingTheWildCatPayFishAndFreeTheSlot)
{
    const int slot = Cats().AddNewCat(5);
    const double sellPrice = CatManager::GetCatTableDataItem(5)->SellPrice;
    const double before = Fish().FishNum();
    // The second argument multiplies the table price. A refused sale would make value() throw and
    // fail the test.
    EXPECT_DOUBLE_EQ(BoardPlay::SellCat(slot, 2).value(), sellPrice * 2);
    EXPECT_DOUBLE_EQ(Fish().FishNum(), before + sellPrice * 2);
    EXPECT_FALSE(Cats().CatPool().Contains(slot));
    // The slot is empty by now, so a repeated sale pays nothing.
    EXPECT_FALSE(BoardPlay::SellCat(slot, 1).has_value());

    // Sets the counter straight to its interval, so the next check brings the wild cat without
    // that many merges being played.
    Cats().Data().WildCatMergeCounter = Tables::GlobalParamManager::Instance().Wild_Interval_Num();
    const auto wild = Cats().CheckWildCatAfterMerge();
    ASSERT_TRUE(wild);
    // The expected reward is read while the wild cat is still on the board, before the release
    // changes the state.
    const double reward = PanelRewards::WildCatRewardFish();
    const double fish = Fish().FishNum();
    EXPECT_DOUBLE_EQ(PanelRewards::ReleaseWildCat(wild->CatIndex), reward);
    EXPECT_DOUBLE_EQ(Fish().FishNum(), fish + reward);
    EXPECT_EQ(Cats().Data().WildCatNum, 0);
    EXPECT_EQ(Counter(Economy::TaskCondTypeEnum::D_WildCat), 1);
}

TEST_F(BoardPlayTest, ARedPacketPaysOnceAndItsRecordsOutliveARestart)
{
    auto& lucky = Economy::ClientDataManager::LuckyRpManager();
    lucky.IncreaseNum(1);
    const float red = Economy::ClientDataManager::CurrencyManager().RedPoint();
    const RedPacketClaims::Claim claim{RedPacketClaims::Type::Lucky, 300, 0, 0};
    EXPECT_TRUE(RedPacketClaims::Receive(claim));
    // The same claim a second time is refused, and the red points below rise by 300, not 600.
    EXPECT_FALSE(RedPacketClaims::Receive(claim));
    EXPECT_FLOAT_EQ(Economy::ClientDataManager::CurrencyManager().RedPoint(), red + 300);

    // The memory store stands for the disk across a restart; no file is written.
    Cats().AddNewCat(3);
    const int top = Cats().TopIndex();
    // Suspending has to come before Start(), which resets the static state: only what has reached
    // the store by then is found again.
    Engine::GameLoop::Instance().NotifySuspend();
    Start();
    EXPECT_EQ(Cats().TopIndex(), top);
    EXPECT_FLOAT_EQ(Economy::ClientDataManager::CurrencyManager().RedPoint(), red + 300);
    EXPECT_FALSE(std::filesystem::exists(_dir / "Save"));
}

TEST_F(BoardPlayTest, TheOfflineAwardPaysItsRateOnceAndTheBoostersCountTheirTasks)
{
    Cats().AddNewCat(10);
    // Two hours away.
    Engine::GameLoop::Instance().Step(1.0);
    Engine::GameLoop::Instance().NotifySuspend();
    // The clock moves after the suspend and before the start, so the two hours count as time away.
    // Start() installs this same clock object again, which keeps the advance.
    _clock->AdvanceSeconds(7200);
    Start();
    ASSERT_TRUE(Cats().IsOfflineAwardAvailable());
    // Must be read before the award is received, since afterwards none is available.
    const double award = Cats().GetOfflineFishAward();
    const double before = Fish().FishNum();
    EXPECT_DOUBLE_EQ(PanelRewards::ReceiveOfflineAward(2), award * 2);
    EXPECT_DOUBLE_EQ(Fish().FishNum(), before + award * 2);
    EXPECT_FALSE(Cats().IsOfflineAwardAvailable());

    PanelRewards::StartAutoMerge();
    PanelRewards::StartMultipleOutput();
    EXPECT_TRUE(Cats().AutoMergeTicker().IsOn());
    EXPECT_EQ(Cats().OutputRate(), 2.0f);
    EXPECT_EQ(Counter(Economy::TaskCondTypeEnum::D_AutoMerge), 1);
    EXPECT_EQ(Counter(Economy::TaskCondTypeEnum::D_MultiplyOutput), 1);
}

TEST_F(BoardPlayTest, NoScreenOpensWhileOpeningIsOff)
{
    Core::UIManager::OpenUI(Core::UINameCode::SettingUI);
    // Two frames pass, so a screen whose opening waits for a later frame would also show up.
    Engine::GameLoop::Instance().Step(1.0 / 60);
    Engine::GameLoop::Instance().Step(1.0 / 60);
    EXPECT_EQ(Core::UIManager::GetUI(Core::UINameCode::SettingUI), nullptr);
}

// The same start on record files, for kills in the middle of an action.
class BoardPlayKillTest : public BoardPlayTest {
protected:
    void SetUp() override
    {
        // The base SetUp switches the memory store on, so the switch to files must follow it. The
        // second Start() then loads the models from files, the one place where a forked child's
        // writes reach the parent.
        BoardPlayTest::SetUp();
        Core::StorageManager::UseMemoryStore(false);
        Start();
    }
    // Adds up the buys of all cat ids in the stored record: 3 of one cat and 2 of another give 5.
    // No record counts as 0.
    static int BoughtInRecord()
    {
        const auto record =
            Core::StorageManager::LoadLocalDefault<Velkgame::Cat::CatStoData>(Core::CurrentUser::Id(),
                                                                              Core::LocalStorageKeys::CatStoKey);
        int bought = 0;
        if (record) {
            for (const auto& [id, count] : record->CatBuyNumDict.Items()) bought += count;
        }
        return bought;
    }
};

TEST_F(BoardPlayKillTest, AKillWhileBuyingAndSellingLeavesTheBoardAndTheTaskCountsInStep)
{
    Fish().IncreaseNum(1e15);
    // Each round ends with a Start() that loads from the files, so the fish must be written there.
    Fish().SaveData();
    ASSERT_GE(Counter(Economy::TaskCondTypeEnum::L_BuyCat), 0) << "the shipped tasks count buys";
    // Every round continues from the files the last kill left, so a mismatch is not wiped between
    // rounds.
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // What this start read from the files.
        const std::size_t board = Cats().CatPool().Items().size();
        const int boughtBefore = BoughtInRecord();
        const int buysBefore = Counter(Economy::TaskCondTypeEnum::L_BuyCat);
        const int sellsBefore = Counter(Economy::TaskCondTypeEnum::L_SellCat);
        // The child plays on its own copy of the models. The parent's stay as they were, and only
        // the files change for both.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no exit, so the child never runs the checks or the teardown and ends
            // only by the kill. Selling each cat at once keeps the board from filling up.
            for (;;) {
                const BoardPlay::BuyResult bought = BoardPlay::BuyWaitingCat();
                if (bought.outcome == BoardPlay::BuyOutcome::Bought) BoardPlay::SellCat(bought.slot.CatIndex, 1);
            }
        }
        // Waits from 30 ms up to 107 ms, so that the kills fall at different points of the loop.
        std::this_thread::sleep_for(std::chrono::milliseconds(30 + round * 11));
        ASSERT_TRUE(KillChild(child));

        Start();
        // Both sizes become int before the subtraction, as an unsigned difference would wrap if a
        // cat were lost. The board before the round is the base because an earlier kill may have
        // left a cat there.
        const auto onBoard = static_cast<int>(Cats().CatPool().Items().size()) - static_cast<int>(board);
        const int buys = Counter(Economy::TaskCondTypeEnum::L_BuyCat) - buysBefore;
        const int sells = Counter(Economy::TaskCondTypeEnum::L_SellCat) - sellsBefore;
        // Killed between a purchase and its sale, or between two rounds of both.
        EXPECT_TRUE(onBoard == 0 || onBoard == 1) << onBoard;
        // With 41 buys and 40 sales one cat must remain. A purchase counted without its cat would
        // give 1 against 0 here.
        EXPECT_EQ(buys - sells, onBoard) << "every cat on the board was counted as bought, every sale as sold";
        EXPECT_EQ(BoughtInRecord() - boughtBefore, buys) << "the board's buy counts and the tasks agree";
        // Without this, a child that did nothing would pass, since all the differences above would
        // be 0.
        EXPECT_GT(buys, 0) << "the child got to play";
    }
}

}  // namespace
}  // namespace SimTest
