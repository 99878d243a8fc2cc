#include "tlb/TLBCellDatas.h"

#include "ClientDataManager.h"
#include "SdkManager.h"
#include "StatisticUtils.h"
#include "tlb/TLBCell.h"

namespace Velkgame::Core {

using Location = StatisticUtils::VideoLocation;

void TLBCellData::RefreshCell()
{
    if (Cell) Cell->InitData();
}

ClientTlbCashTaskManager& CashTaskTLBCellData::Track() const { return ClientDataManager::TlbCashTaskManager(); }
void CashTaskTLBCellData::JumpDoing() { SdkManager::PlayCashTaskVideoAd(Location::CashTaskTLB); }

ClientTlbDailyDrawManager& DailyDrawTLBCellData::Track() const { return ClientDataManager::TlbDailyDrawManager(); }
void DailyDrawTLBCellData::JumpDoing() { SdkManager::PlayDrawPointVideoAd(Location::DPDailyTLB); }

ClientTlbSignManager& SignTLBCellData::Track() const { return ClientDataManager::TlbSignManager(); }
void SignTLBCellData::JumpDoing() { SdkManager::PlaySignVideoAd(Location::SignTLB); }

ClientTlbSpecialDrawManager& SpecialDrawTLBCellData::Track() const
{
    return ClientDataManager::TlbSpecialDrawManager();
}
void SpecialDrawTLBCellData::JumpDoing() { SdkManager::PlayDrawPointVideoAd(Location::DPSpecialTLB); }

TaskStateEnum SpecialDrawTLBCellData::GetCurrentTaskState() const
{
    if (Track().SpecialWithdrawDailyLeftNum() <= 0) return TaskStateEnum::Done;
    return TLBTrackCellData::GetCurrentTaskState();
}

}  // namespace Velkgame::Core
