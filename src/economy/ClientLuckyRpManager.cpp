/*
 * Changes the packet count in memory first, then announces it, then saves, so a listener that
 * reads Num() already sees the new count.
 */
#include "ClientLuckyRpManager.h"

#include "AwardUtils.h"
#include "events/CoreEvents.h"

namespace Velkgame::Economy {

ClientAccumulationData ClientLuckyRpManager::CreateDefaultData() const
{
    return ClientAccumulationData::Create(Tables::AwardUtils::TableItem_lucky_rp().NumLimit);
}

void ClientLuckyRpManager::IncreaseNum(int num)
{
    Data().IncNum(num);
    Core::MissionRPEvent::NotifyEvent();
    SaveLocally();
}

void ClientLuckyRpManager::DecreaseNum(int num)
{
    Data().DecNum(num);
    Core::MissionRPEvent::NotifyEvent();
    SaveLocally();
}

}  // namespace Velkgame::Economy
