/*
 * Ties each adapter to its track's manager and to the video its jump plays, and passes refreshes
 * on to the cell. Track asks ClientDataManager on each call instead of storing the manager, and
 * the template's getters all go through it.
 */
#include "tlb/TLBCellDatas.h"

#include "BridgeEconomy.h"
#include "ClientDataManager.h"
#include "SdkManager.h"
#include "StatisticUtils.h"
#include "tlb/TLBCell.h"

namespace Velkgame::Screens {

using Location = Host::StatisticUtils::VideoLocation;

// Cell is null until the cell has looked up its adapter. An event before that is dropped without
// loss, since the cell's first fill reads the current values.
void TLBCellData::RefreshCell()
{
    if (Cell) Cell->InitData();
}

Economy::ClientTlbCashTaskManager& CashTaskTLBCellData::Track() const
{
    return Economy::ClientDataManager::TlbCashTaskManager();
}
void CashTaskTLBCellData::JumpDoing() { Host::SdkManager::PlayCashTaskVideoAd(Location::CashTaskTLB); }

Economy::ClientTlbDailyDrawManager& DailyDrawTLBCellData::Track() const
{
    return Economy::ClientDataManager::TlbDailyDrawManager();
}
void DailyDrawTLBCellData::JumpDoing() { Economy::BridgeEconomy::PlayDrawPointVideo(Location::DPDailyTLB); }

Economy::ClientTlbSignManager& SignTLBCellData::Track() const { return Economy::ClientDataManager::TlbSignManager(); }
void SignTLBCellData::JumpDoing() { Host::SdkManager::PlaySignVideoAd(Location::SignTLB); }

Economy::ClientTlbSpecialDrawManager& SpecialDrawTLBCellData::Track() const
{
    return Economy::ClientDataManager::TlbSpecialDrawManager();
}
void SpecialDrawTLBCellData::JumpDoing() { Economy::BridgeEconomy::PlayDrawPointVideo(Location::DPSpecialTLB); }

// The allowance is checked first and overrides the gear: with 0 left the cell is Done and hides
// even if the task could be submitted, while with 1 left the shared rule decides.
Economy::TaskStateEnum SpecialDrawTLBCellData::GetCurrentTaskState() const
{
    if (Track().SpecialWithdrawDailyLeftNum() <= 0) return Economy::TaskStateEnum::Done;
    return TLBTrackCellData::GetCurrentTaskState();
}

}  // namespace Velkgame::Screens
