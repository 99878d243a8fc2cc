#include "ClientLuckyRpManager.h"

#include "AwardUtils.h"
#include "events/CoreEvents.h"

namespace Velkgame::Core {

ClientAccumulationData ClientLuckyRpManager::CreateDefaultData() const
{
    return ClientAccumulationData::Create(AwardUtils::TableItem_lucky_rp().NumLimit);
}

void ClientLuckyRpManager::IncreaseNum(int num)
{
    Data().IncNum(num);
    MissionRPEvent::NotifyEvent();
    SaveLocally();
}

void ClientLuckyRpManager::DecreaseNum(int num)
{
    Data().DecNum(num);
    MissionRPEvent::NotifyEvent();
    SaveLocally();
}

}  // namespace Velkgame::Core
