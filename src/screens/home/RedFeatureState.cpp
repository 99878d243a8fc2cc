#include "screens/home/RedFeatureState.h"

namespace Velkgame::Core {

bool RedFeatureState::IsAnyTlbTaskCanSubmit()
{
    return IsTaskCanSubmit(ClientDataManager::TlbCashTaskManager()) ||
           IsTaskCanSubmit(ClientDataManager::TlbDailyDrawManager()) ||
           IsTaskCanSubmit(ClientDataManager::TlbSignManager()) ||
           IsTaskCanSubmit(ClientDataManager::TlbSpecialDrawManager());
}

}  // namespace Velkgame::Core
