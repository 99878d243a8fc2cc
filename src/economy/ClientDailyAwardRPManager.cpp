#include "ClientDailyAwardRPManager.h"

#include "AwardUtils.h"
#include "DayChange.h"
#include "RedPointGrants.h"
#include "storage/StorageManager.h"

namespace Velkgame::Economy {

int ClientDailyAwardRPManager::GetAwardRandomValue() const { return Tables::AwardUtils::AwardDraw(AwardRow()); }

void ClientDailyAwardRPManager::RequestAward()
{
    // The red points and the packet counted against today's limit are
    // written together, so a kill between them cannot pay one more.
    Core::StorageManager::WriteBatch batch;
    RedPointGrants::FakeRequestRedPoint(static_cast<float>(GetAwardRandomValue()));
    Data().Num += 1;
    SaveLocally();
}

void ClientDailyAwardRPManager::LocalCheckDailyChange()
{
    // The new record is stamped now, so checking again the same day keeps the count. It also takes
    // the row's current NumLimit.
    if (DayChange::IsNewDay(Data().LastUpdateTicks)) _data = CreateDefaultData();
}

ClientAccumulationData ClientDailyAwardRPManager::CreateDefaultData() const
{
    return ClientAccumulationData::Create(AwardRow().NumLimit);
}

const Records::AwardTableDataItem& ClientDailyReceiveRPManager::AwardRow() const
{
    return Tables::AwardUtils::TableItem_receive_rp();
}

const Records::AwardTableDataItem& ClientDailySkyRPManager::AwardRow() const
{
    return Tables::AwardUtils::TableItem_sky_rp();
}

}  // namespace Velkgame::Economy
