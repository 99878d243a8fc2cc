/*
 * Carries out buying, selling, merging and free cats on the board model. The actions share one
 * shape: check the board first and return early with nothing changed, then open a write batch and
 * move the cats, the fish and the task counters inside it. MergeSlots is the checked way into
 * FinishMerge, which itself trusts the slots and the merged id it is given.
 */
#include "BoardPlay.h"

#include <string>

#include "ClientDataManager.h"
#include "ClientLuckyRpManager.h"
#include "FishManager.h"
#include "GlobalParamManager.h"
#include "TaskCounts.h"
#include "TaskManager.h"
#include "log/ZLog.h"
#include "storage/StorageManager.h"

namespace Velkgame::CatPlay {
namespace {

using Core::ZLog;
using Economy::TaskCondTypeEnum;

// Gives the id by value, so callers can go on using it after the slot has been emptied.
std::optional<int> CatIdAt(int catIndex)
{
    const auto& pool = Cat::CatManager::Instance().CatPool().Items();
    const auto it = pool.find(catIndex);
    if (it == pool.end()) return std::nullopt;
    return it->second;
}

void AddLuckyRedPacketOfMerge(int mergeNum)
{
    const int luckyEvery = Tables::GlobalParamManager::Instance().Lucky_Rp_Cat_Merge_Num();
    // The zero test must come first, since it also guards the modulo. With luckyEvery at 10,
    // merges 10, 20 and 30 each bring a packet.
    if (luckyEvery <= 0 || mergeNum % luckyEvery != 0) return;
    Economy::ClientLuckyRpManager& lucky = Economy::ClientDataManager::LuckyRpManager();
    if (lucky.IsLoaded()) {
        lucky.IncreaseNum(1);
    } else {
        ZLog::W(BoardPlay::ControllerTag,
                "lucky red packet of merge " + std::to_string(mergeNum) + " dropped: economy not loaded");
    }
}

}  // namespace

BoardPlay::BuyResult BoardPlay::BuyWaitingCat()
{
    Cat::CatManager& cats = Cat::CatManager::Instance();
    if (cats.IsPoolFull()) {
        ZLog::D(ControllerTag, "Cat full!");
        return {BuyOutcome::BoardFull, {}};
    }
    const double price = cats.GetCatPrice(cats.WaitingCatId());
    Cat::FishManager& fish = Cat::FishManager::Instance();
    // A balance equal to the price is enough: 500 fish buy a cat of 500 and leave 0. The price is
    // read once, so the amount checked is the amount charged.
    if (price > fish.FishNum()) {
        ZLog::D(ControllerTag,
                "Lack of Money: cur=" + std::to_string(fish.FishNum()) + ", tar=" + std::to_string(price));
        return {BuyOutcome::LackOfMoney, {}};
    }
    // The board, the fish and the task counters are written together.
    Core::StorageManager::WriteBatch batch;
    CountTasks(TaskCondTypeEnum::D_BuyCat, TaskCondTypeEnum::L_BuyCat);
    const Cat::CatSlot slot = cats.AddWaitingCat();
    fish.DecreaseNum(price);
    return {BuyOutcome::Bought, slot};
}

std::optional<Cat::CatSlot> BoardPlay::AddLuckyFreeCat()
{
    Cat::CatManager& cats = Cat::CatManager::Instance();
    if (cats.IsPoolFull()) {
        ZLog::D(ControllerTag, "Cat full!");
        return std::nullopt;
    }
    // Recorded on the board like a bought cat, so it is saved and merges.
    return cats.AddLuckyFreeCat();
}

std::optional<double> BoardPlay::SellCat(int catIndex, double rate)
{
    const std::optional<int> catId = CatIdAt(catIndex);
    if (!catId) {
        ZLog::E(ControllerTag, "can not find cat; index=" + std::to_string(catIndex));
        return std::nullopt;
    }
    Core::StorageManager::WriteBatch batch;
    std::optional<double> fish;
    if (const auto td = Cat::CatManager::GetCatTableDataItem(*catId)) {
        // A SellPrice of 100 at rate 2 credits 200.
        fish = td->SellPrice * rate;
        Cat::FishManager::Instance().IncreaseNum(*fish);
    } else {
        ZLog::E(ControllerTag, "td==null; id=" + std::to_string(*catId));
    }
    CountTasks(TaskCondTypeEnum::D_SellCat, TaskCondTypeEnum::L_SellCat);
    Cat::CatManager::Instance().RemoveCat(catIndex);
    return fish;
}

void BoardPlay::CheckCatteryLevelUp()
{
    // Growth goes by the accumulated fish, not the balance, so spending does not hold it back.
    if (Cat::CatManager::Instance().CheckCatteryLevelUp(Cat::FishManager::Instance().FishAccNum())) {
        Economy::TaskManager::Instance().UpdateTaskCounterReference(TaskCondTypeEnum::L_T_CatteryLevel);
    }
}

BoardPlay::MergeResult BoardPlay::FinishMerge(int index1, int index2, int mergedId)
{
    // The board, task and red-packet records change several times below;
    // each is written once, with its final state, all or none, when the
    // merge is done.
    Core::StorageManager::WriteBatch batch;
    Cat::CatManager& cats = Cat::CatManager::Instance();
    MergeResult result;
    // The partners leave before the room check: on a full board that frees two slots, and the
    // merged cat takes one of them.
    cats.RemoveCat(index1);
    cats.RemoveCat(index2);
    if (cats.IsPoolFull()) {
        ZLog::D(ControllerTag, "Cat Full");
    } else {
        result.merged = Cat::CatSlot{cats.AddNewCat(mergedId), mergedId};
    }
    const int levelBefore = cats.CatLevel();
    result.levelUp = cats.TryLevelup(mergedId);
    // The level is compared before and after, apart from TryLevelup's answer, so the tasks refresh
    // only on a real rise.
    if (cats.CatLevel() > levelBefore) {
        Economy::TaskManager::Instance().UpdateTaskCounterReference(TaskCondTypeEnum::L_T_CatLevel);
    }
    // The merge counts even when the merged cat found no room.
    AddLuckyRedPacketOfMerge(cats.IncreaseMergeNum());
    result.wildCat = cats.CheckWildCatAfterMerge();
    CountTasks(TaskCondTypeEnum::D_MergeCat, TaskCondTypeEnum::L_MergeCat);
    // The lottery recounts at its Init too, so a board without the economy loses nothing.
    Economy::ClientDailyCashLotteryManager& lottery = Economy::ClientDataManager::DailyCashLotteryManager();
    if (lottery.IsLoaded()) lottery.UpdateSpecialCount();
    cats.SaveData();
    // Committed by hand because the outcome decides the answer.
    if (!batch.Commit()) {
        // A fresh result, so the caller is not told of a merged cat, a level or a wild cat that
        // was undone.
        MergeResult undone;
        undone.saved = false;
        return undone;
    }
    return result;
}

std::optional<BoardPlay::MergeResult> BoardPlay::MergeSlots(int index1, int index2)
{
    const std::optional<int> id1 = CatIdAt(index1);
    const std::optional<int> id2 = CatIdAt(index2);
    // A slot dropped on itself would pass the id comparison, so equal indexes are refused first.
    if (index1 == index2 || !id1 || !id2 || *id1 != *id2) return std::nullopt;
    const int mergedId = Cat::CatManager::Instance().GetMergedCatId(*id1);
    // An id of 0 or below means that this cat merges into nothing.
    if (mergedId <= 0) return std::nullopt;
    return FinishMerge(index1, index2, mergedId);
}

}  // namespace Velkgame::CatPlay
