/*
 * Carries out the host's economy steps by forwarding them to the currency manager, to the withdraw
 * track of a given kind, or to the task manager. It keeps no state, so every call acts on the
 * managers' current data. The forwarding steps make no load check of their own; IsCurrencyLoaded
 * and TrackOf supply that answer.
 */
#include "HostEconomyOnManagers.h"

#include "ClientDataManager.h"
#include "TaskManager.h"
#include "TlbTrackOf.h"

namespace Velkgame::Core {
namespace {

ClientCurrencyManager& Currency() { return ClientDataManager::CurrencyManager(); }

ClientWithdrawType KindOf(const WithdrawTableDataItem& td) { return static_cast<ClientWithdrawType>(td.CashOutType); }

}  // namespace

bool HostEconomyOnManagers::IsCurrencyLoaded() const { return Currency().IsLoaded(); }

IHostEconomy::Track HostEconomyOnManagers::TrackOf(ClientWithdrawType withdrawType) const
{
    // None remains if the visitor is not called for this kind, which keeps "no track" apart from a
    // track that is not loaded yet.
    Track track = Track::None;
    VisitTlbTrack(withdrawType, [&](auto& owner) { track = owner.IsLoaded() ? Track::Loaded : Track::NotLoaded; });
    return track;
}

void HostEconomyOnManagers::AddVideoDepositAndVipExp()
{
    Currency().LocalAddDepositNum();
    Currency().LocalAddVipExp();
}

void HostEconomyOnManagers::DrawPointVideoFinished() { Currency().LocalOnDrawPointVideoFinshed(); }

void HostEconomyOnManagers::SyncServerDrawPoint(int currentNum, int deltaNum)
{
    Currency().OnSyncServerDrawPoint(currentNum, deltaNum);
}

void HostEconomyOnManagers::IncreaseRedPointAndSave(float num) { Currency().LocalIncreaseRedPoint(num, true); }

void HostEconomyOnManagers::IncreaseRedPointAndAnnounce(float num) { Currency().LocalIncreaseRedPoint(num); }

void HostEconomyOnManagers::AddDailyWithdrawMoney(const WithdrawTableDataItem& td)
{
    Currency().LocalIncreaseDailayWithdrawMoney(td);
}

void HostEconomyOnManagers::TrackVideoStep(ClientWithdrawType withdrawType)
{
    // The lambda is generic because the tracks may be of different types; each must offer this
    // method.
    VisitTlbTrack(withdrawType, [](auto& track) { track.LocalUpdateTaskCondValueCounter(1); });
}

bool HostEconomyOnManagers::TrackCanWithdraw(const WithdrawTableDataItem& td) const
{
    // Stays false when no track is visited, so a kind without one cannot withdraw through here.
    bool can = false;
    VisitTlbTrack(KindOf(td), [&](auto& track) { can = track.CanWithdraw(td); });
    return can;
}

void HostEconomyOnManagers::TrackWithdrawStep(const WithdrawTableDataItem& td)
{
    VisitTlbTrack(KindOf(td), [&](auto& track) { track.LocalOnRequestWithdraw(td); });
}

void HostEconomyOnManagers::CountVideoTasks()
{
    // One call adds 1 to both conditions, so tasks counting under either move together.
    TaskManager::Instance().UpdateTaskCounterAccumulative(TaskCondTypeEnum::D_VideoNum, 1);
    TaskManager::Instance().UpdateTaskCounterAccumulative(TaskCondTypeEnum::L_VideoNum, 1);
}

void HostEconomyOnManagers::ExitClientData() { ClientDataManager::Exit(); }

}  // namespace Velkgame::Core
