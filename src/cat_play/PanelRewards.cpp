/*
 * Grants the rewards that panels hand out: offline fish, video fish, the wild and lucky cats'
 * gifts and the two boosters. Fish amounts pass through Credit, which adds them to the account and
 * returns them, so the caller can show exactly what was paid. Where a reward touches more than one
 * record, the method holds a write batch over all of its changes.
 */
#include "PanelRewards.h"

#include "AwardUtils.h"
#include "BoardPlay.h"
#include "FishManager.h"
#include "GlobalParamManager.h"
#include "Random.h"
#include "RedPointGrants.h"
#include "TableError.h"
#include "TaskCounts.h"
#include "storage/StorageManager.h"

namespace Velkgame::CatPlay {
namespace {

using Economy::TaskCondTypeEnum;

// The "lucky_cat_rp" draw; 0 without the row.
int LuckyCatRedPoints()
{
    try {
        return Tables::AwardUtils::AwardDraw(Tables::AwardUtils::TableItem_lucky_cat_rp());
    } catch (const Records::TableError&) {
        // A missing row costs only the points: the lucky cat's reward still completes and its
        // tasks still count.
        return 0;
    }
}

double Credit(double fish)
{
    Cat::FishManager::Instance().IncreaseNum(fish);
    return fish;
}

}  // namespace

double PanelRewards::ReceiveOfflineAward(int rate)
{
    // The fish and the cleared offline time are written together: a kill
    // between them would pay the award again at the next start.
    Core::StorageManager::WriteBatch batch;
    Cat::CatManager& cats = Cat::CatManager::Instance();
    // The award is worked out before the offline time it rests on is cleared; the other order
    // would lose it.
    const double fish = Credit(cats.GetOfflineFishAward() * rate);
    cats.ClearOfflineTime();
    return fish;
}

double PanelRewards::ReceiveBuyVideoFish()
{
    return Credit(Cat::CatManager::Instance().WaitingCatPrice() *
                  static_cast<double>(Tables::GlobalParamManager::Instance().Cat_Buy_Video_Rate()));
}

// Only works out the amount and credits nothing, so it can be called freely; ReleaseWildCat does
// the paying.
double PanelRewards::WildCatRewardFish()
{
    return Cat::CatManager::Instance().WaitingCatPrice() *
           static_cast<double>(Tables::GlobalParamManager::Instance().Wild_Reward_Rate());
}

double PanelRewards::ReleaseWildCat(int catIndex)
{
    Core::StorageManager::WriteBatch batch;
    const double fish = Credit(WildCatRewardFish());
    Cat::CatManager::Instance().RemoveCat(catIndex);
    CountTasks(TaskCondTypeEnum::D_WildCat, TaskCondTypeEnum::L_WildCat);
    return fish;
}

PanelRewards::LuckyCatReward PanelRewards::GrantLuckyCatReward()
{
    Core::StorageManager::WriteBatch batch;
    Cat::CatManager& cats = Cat::CatManager::Instance();
    LuckyCatReward reward;
    // A full board draws from a range one shorter, leaving out the free cat, which would find no
    // slot. The cast ties the draw to the numeric order of LuckyCatOutcome, so reordering its
    // values changes which reward a full board excludes.
    reward.outcome = static_cast<LuckyCatOutcome>(Engine::Random::Range(0, cats.IsPoolFull() ? 2 : 3));
    switch (reward.outcome) {
    case LuckyCatOutcome::Fish:
        reward.fish = Credit(cats.WaitingCatPrice() *
                             static_cast<double>(Tables::GlobalParamManager::Instance().Lucky_Reward_Gold_Rate()));
        break;
    case LuckyCatOutcome::RedPoint:
        // The points are paid directly; the returned reward carries only the outcome, not their
        // number.
        Economy::RedPointGrants::FakeRequestRedPoint(static_cast<float>(LuckyCatRedPoints()));
        break;
    case LuckyCatOutcome::FreeCat: reward.freeCat = BoardPlay::AddLuckyFreeCat(); break;
    }
    // Counted once whichever reward was drawn.
    CountTasks(TaskCondTypeEnum::D_LuckyCat, TaskCondTypeEnum::L_LuckyCat);
    return reward;
}

void PanelRewards::StartAutoMerge()
{
    // The booster and the task counters it moves are written together.
    Core::StorageManager::WriteBatch batch;
    Cat::CatManager::Instance().StartAutoMerge();
    CountTasks(TaskCondTypeEnum::D_AutoMerge, TaskCondTypeEnum::L_AutoMerge);
}

void PanelRewards::StartMultipleOutput()
{
    Core::StorageManager::WriteBatch batch;
    Cat::CatManager::Instance().StartMultipleOutput();
    CountTasks(TaskCondTypeEnum::D_MultiplyOutput, TaskCondTypeEnum::L_MultipleOutput);
}

}  // namespace Velkgame::CatPlay
