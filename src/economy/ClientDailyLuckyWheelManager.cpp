#include "economy/ClientDailyLuckyWheelManager.h"

#include "economy/DayChange.h"
#include "tables/GlobalParamManager.h"

namespace Velkgame::Core {

void ClientDailyLuckyWheelManager::LocalCheckDailyChange()
{
    if (DayChange::IsNewDay(Data().LastUpdateTicks)) _data = CreateDefaultData();
}

ClientDailyLuckyWheelStoData ClientDailyLuckyWheelManager::CreateDefaultData() const
{
    const GlobalParamManager& params = GlobalParamManager::Instance();
    return ClientAccumulationData::Create<ClientDailyLuckyWheelStoData>(params.Lucky_Wheel_Day_Free_Num() +
                                                                         params.Lucky_Wheel_Day_Video_Num());
}

}  // namespace Velkgame::Core
