/*
 * Answers two yes-or-no questions by comparing a manager's count with a limit; a count equal to
 * the limit already answers no.
 */
#include "screens/home/RedFeatureState.h"

#include "tables/GlobalParamManager.h"

namespace Velkgame::Core {

bool RedFeatureState::IsLotteryAvaliable()
{
    const auto& lottery = ClientDataManager::DailyCashLotteryManager();
    return lottery.Num() < lottery.Limit();
}

bool RedFeatureState::IsWheelFreeNumLeft()
{
    return ClientDataManager::DailyLuckyWheelManager().Num() < GlobalParamManager::Instance().Lucky_Wheel_Day_Free_Num();
}

}  // namespace Velkgame::Core
