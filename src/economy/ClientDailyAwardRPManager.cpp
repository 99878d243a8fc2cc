#include "ClientDailyAwardRPManager.h"

#include "AwardUtils.h"
#include "DayChange.h"
#include "RedPointGrants.h"

namespace Velkgame::Economy {

int ClientDailyAwardRPManager::GetAwardRandomValue() const { return Tables::AwardUtils::AwardDraw(AwardRow()); }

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

const Records::AwardTableDataItem& ClientDailyReceiveRPManager::AwardRow() const
{
    return Tables::AwardUtils::TableItem_receive_rp();
}

const Records::AwardTableDataItem& ClientDailySkyRPManager::AwardRow() const
{
    return Tables::AwardUtils::TableItem_sky_rp();
}

}  // namespace Velkgame::Economy
