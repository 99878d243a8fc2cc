/*
 * Forwards the bridge's economy steps to the installed IHostEconomy and holds back those whose
 * record is not loaded. Steps on the currency account go through WithCurrency, which answers null
 * after logging when that account is absent. The bonus-track video steps go through TrackVideoStep
 * and ask about the track alone, not the currency account. The class keeps no state: the economy
 * is looked up and its load state asked again on each call, so a login or logout between two calls
 * takes effect at once.
 */
#include "HostEconomy.h"

#include <string>

#include "ClientWithdrawType.h"
#include "IHostEconomy.h"
#include "log/ZLog.h"
#include "seam/Seam.h"

namespace Velkgame::Core {
namespace {

using Track = IHostEconomy::Track;

IHostEconomy* Economy(std::string_view caller) { return Seam<IHostEconomy>::Use(caller); }

void SkippedWithoutAccount(std::string_view operation)
{
    ZLog::E(HostEconomy::TAG, std::string(operation) + "; no account loaded, skipped");
}

// The economy, or null (logged) while the currency account is not loaded.
IHostEconomy* WithCurrency(std::string_view caller, std::string_view operation)
{
    IHostEconomy* economy = Economy(caller);
    // A missing economy also leaves here as null, but without the skipped line, so callers need a
    // single null test for both cases.
    if (!economy || economy->IsCurrencyLoaded()) return economy;
    SkippedWithoutAccount(operation);
    return nullptr;
}

Track TrackOf(IHostEconomy& economy, const WithdrawTableDataItem& td)
{
    return economy.TrackOf(static_cast<ClientWithdrawType>(td.CashOutType));
}

// One video's step on the bonus track of that kind, skipped (logged) while
// the track is not loaded.
void TrackVideoStep(ClientWithdrawType withdrawType, std::string_view caller, std::string_view operation)
{
    IHostEconomy* economy = Economy(caller);
    if (!economy) return;
    // Track::None is turned away here together with NotLoaded; the step runs for Loaded alone.
    if (economy->TrackOf(withdrawType) != Track::Loaded) {
        SkippedWithoutAccount(operation);
        return;
    }
    economy->TrackVideoStep(withdrawType);
}

}  // namespace

void HostEconomy::AddVideoDepositAndVipExp()
{
    if (IHostEconomy* economy = WithCurrency("HostEconomy::AddVideoDepositAndVipExp", "AddCommonVideoAward")) {
        economy->AddVideoDepositAndVipExp();
    }
}

void HostEconomy::LocalDrawPointVideoFinished()
{
    if (IHostEconomy* economy =
            WithCurrency("HostEconomy::LocalDrawPointVideoFinished", "LocalOnDrawPointVideoFinshed")) {
        economy->DrawPointVideoFinished();
    }
}

void HostEconomy::SyncServerDrawPoint(int currentNum, int deltaNum)
{
    if (IHostEconomy* economy = WithCurrency("HostEconomy::SyncServerDrawPoint", "OnSyncServerDrawPoint")) {
        economy->SyncServerDrawPoint(currentNum, deltaNum);
    }
}

void HostEconomy::IncreaseRedPointAndSave(float num)
{
    if (IHostEconomy* economy = WithCurrency("HostEconomy::IncreaseRedPointAndSave", "LocalIncreaseRedPoint")) {
        economy->IncreaseRedPointAndSave(num);
    }
}

void HostEconomy::IncreaseRedPointAndAnnounce(float num)
{
    if (IHostEconomy* economy = WithCurrency("HostEconomy::IncreaseRedPointAndAnnounce", "LocalIncreaseRedPoint")) {
        economy->IncreaseRedPointAndAnnounce(num);
    }
}

void HostEconomy::SignVideoStep()
{
    TrackVideoStep(ClientWithdrawType::Sign, "HostEconomy::SignVideoStep", "SignVideoStep");
}

void HostEconomy::CashTaskVideoStep()
{
    TrackVideoStep(ClientWithdrawType::CashTask, "HostEconomy::CashTaskVideoStep", "CashTaskVideoStep");
}

void HostEconomy::CountVideoTasks()
{
    // No load check comes first here, so the economy itself meets the case of a record that is not
    // loaded.
    if (IHostEconomy* economy = Economy("HostEconomy::CountVideoTasks")) economy->CountVideoTasks();
}

bool HostEconomy::CanTrackWithdraw(const WithdrawTableDataItem& td)
{
    IHostEconomy* economy = WithCurrency("HostEconomy::CanTrackWithdraw", "CanTrackWithdraw");
    // The currency account is asked before the track, so even a type no track owns gets false
    // until that account is loaded.
    if (!economy) return false;
    switch (TrackOf(*economy, td)) {
    case Track::None: return true;
    case Track::NotLoaded: return false;
    case Track::Loaded: return economy->TrackCanWithdraw(td);
    }
    return false;
}

bool HostEconomy::TrackWithdrawStep(const WithdrawTableDataItem& td)
{
    IHostEconomy* economy = Economy("HostEconomy::TrackWithdrawStep");
    if (!economy) return false;
    switch (TrackOf(*economy, td)) {
    case Track::None: return false;
    // The answer tells whether a track owns the type, not whether the step was carried out: an
    // unloaded track still gives true, with an error line as the sign that nothing was done.
    case Track::NotLoaded: SkippedWithoutAccount("LocalOnRequestWithdraw"); return true;
    case Track::Loaded: economy->TrackWithdrawStep(td); return true;
    }
    return false;
}

void HostEconomy::AddDailyWithdrawMoney(const WithdrawTableDataItem& td)
{
    if (IHostEconomy* economy =
            WithCurrency("HostEconomy::AddDailyWithdrawMoney", "LocalIncreaseDailayWithdrawMoney")) {
        economy->AddDailyWithdrawMoney(td);
    }
}

void HostEconomy::ExitClientData()
{
    // Called whatever is loaded, so a logout reaches the economy even when the currency account is
    // already gone.
    if (IHostEconomy* economy = Economy("HostEconomy::ExitClientData")) economy->ExitClientData();
}

}  // namespace Velkgame::Core
