#include "ClientDailyAwardRPManager.h"

#include "AwardUtils.h"
#include "DayChange.h"
#include "RedPointGrants.h"

namespace Velkgame::Core {

int ClientDailyAwardRPManager::GetAwardRandomValue() const { return AwardUtils::AwardDraw(AwardRow()); }

void ClientDailyAwardRPManager::RequestAward()
{
    RedPointGrants::FakeRequestRedPoint(static_cast<float>(GetAwardRandomValue()));
    Data().Num += 1;
    SaveLocally();
}

void ClientDailyAwardRPManager::LocalCheckDailyChange()
{
    if (DayChange::IsNewDay(Data().LastUpdateTicks)) _data = CreateDefaultData();
}

ClientAccumulationData ClientDailyAwardRPManager::CreateDefaultData() const
{
    return ClientAccumulationData::Create(AwardRow().NumLimit);
}

const AwardTableDataItem& ClientDailyReceiveRPManager::AwardRow() const { return AwardUtils::TableItem_receive_rp(); }

const AwardTableDataItem& ClientDailySkyRPManager::AwardRow() const { return AwardUtils::TableItem_sky_rp(); }

}  // namespace Velkgame::Core
