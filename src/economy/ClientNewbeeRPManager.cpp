/*
 * Pays the newcomer packet and marks it taken; RequestAward() alone leaves the player new, so a
 * one-time payment goes through Claim().
 */
#include "ClientNewbeeRPManager.h"

#include "AwardUtils.h"
#include "RedPointGrants.h"
#include "storage/StorageManager.h"

namespace Velkgame::Economy {

int ClientNewbeeRPManager::GetRandomRedPointNum() const
{
    return Tables::AwardUtils::AwardDraw(Tables::AwardUtils::TableItem_new_bee());
}

void ClientNewbeeRPManager::RequestAward()
{
    RedPointGrants::FakeRequestRedPoint(static_cast<float>(GetRandomRedPointNum()));
}

void ClientNewbeeRPManager::Claim()
{
    Core::StorageManager::WriteBatch batch;
    RequestAward();
    BecomeOld();
}

void ClientNewbeeRPManager::BecomeOld()
{
    // A default record has Limit 1, so Num goes from 0 to 1 and IsNewbee() turns false.
    Data().Num = Data().Limit;
    SaveLocally();
}

}  // namespace Velkgame::Economy
