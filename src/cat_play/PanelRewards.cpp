#include "PanelRewards.h"

#include "AwardUtils.h"
#include "BoardPlay.h"
#include "FishManager.h"
#include "GlobalParamManager.h"
#include "Random.h"
#include "RedPointGrants.h"
#include "TableError.h"
#include "TaskCounts.h"

namespace Velkgame::Cat {
namespace {

using Core::TaskCondTypeEnum;

// The "lucky_cat_rp" draw; 0 without the row.
int LuckyCatRedPoints()
{
    try {
        return Core::AwardUtils::AwardDraw(Core::AwardUtils::TableItem_lucky_cat_rp());
    } catch (const Core::TableError&) {
        return 0;
    }
}

double Credit(double fish)
{
    FishManager::Instance().IncreaseNum(fish);
    return fish;
}

}  // namespace

double PanelRewards::ReceiveOfflineAward(int rate)
{
    CatManager& cats = CatManager::Instance();
    const double fish = Credit(cats.GetOfflineFishAward() * rate);
    cats.ClearOfflineTime();
    return fish;
}

double PanelRewards::ReceiveBuyVideoFish()
{
    return Credit(CatManager::Instance().WaitingCatPrice() *
                  static_cast<double>(Core::GlobalParamManager::Instance().Cat_Buy_Video_Rate()));
}

double PanelRewards::WildCatRewardFish()
{
    return CatManager::Instance().WaitingCatPrice() *
           static_cast<double>(Core::GlobalParamManager::Instance().Wild_Reward_Rate());
}

double PanelRewards::ReleaseWildCat(int catIndex)
{
    const double fish = Credit(WildCatRewardFish());
    CatManager::Instance().RemoveCat(catIndex);
    CountTasks(TaskCondTypeEnum::D_WildCat, TaskCondTypeEnum::L_WildCat);
    return fish;
}

PanelRewards::LuckyCatReward PanelRewards::GrantLuckyCatReward()
{
    CatManager& cats = CatManager::Instance();
    LuckyCatReward reward;
    reward.outcome = static_cast<LuckyCatOutcome>(Engine::Random::Range(0, cats.IsPoolFull() ? 2 : 3));
    switch (reward.outcome) {
    case LuckyCatOutcome::Fish:
        reward.fish = Credit(cats.WaitingCatPrice() *
                             static_cast<double>(Core::GlobalParamManager::Instance().Lucky_Reward_Gold_Rate()));
        break;
    case LuckyCatOutcome::RedPoint:
        Core::RedPointGrants::FakeRequestRedPoint(static_cast<float>(LuckyCatRedPoints()));
        break;
    case LuckyCatOutcome::FreeCat: reward.freeCat = BoardPlay::AddLuckyFreeCat(); break;
    }
    CountTasks(TaskCondTypeEnum::D_LuckyCat, TaskCondTypeEnum::L_LuckyCat);
    return reward;
}

void PanelRewards::StartAutoMerge()
{
    CatManager::Instance().StartAutoMerge();
    CountTasks(TaskCondTypeEnum::D_AutoMerge, TaskCondTypeEnum::L_AutoMerge);
}

void PanelRewards::StartMultipleOutput()
{
    CatManager::Instance().StartMultipleOutput();
    CountTasks(TaskCondTypeEnum::D_MultiplyOutput, TaskCondTypeEnum::L_MultipleOutput);
}

}  // namespace Velkgame::Cat
