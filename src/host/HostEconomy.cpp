#include "host/HostEconomy.h"

#include <string>

#include "core/log/ZLog.h"
#include "economy/ClientDataManager.h"
#include "economy/ClientWithdrawType.h"
#include "economy/TaskManager.h"

namespace Velkgame::Core {
namespace {

// The currency account, or null (logged) while no account is loaded.
ClientCurrencyManager* LoadedCurrency(std::string_view operation)
{
    ClientCurrencyManager& currency = ClientDataManager::CurrencyManager();
    if (currency.IsLoaded()) return &currency;
    ZLog::E(HostEconomy::TAG, std::string(operation) + "; no account loaded, skipped");
    return nullptr;
}

// Runs `step` on the bonus track that owns gears of `cashOutType`; false
// when no track owns that type.
template <class TStep>
bool WithOwningTrack(int cashOutType, TStep&& step)
{
    switch (static_cast<ClientWithdrawType>(cashOutType)) {
    case ClientWithdrawType::Speical: step(ClientDataManager::TlbSpecialDrawManager()); return true;
    case ClientWithdrawType::Normal: step(ClientDataManager::TlbDailyDrawManager()); return true;
    case ClientWithdrawType::Sign: step(ClientDataManager::TlbSignManager()); return true;
    case ClientWithdrawType::CashTask: step(ClientDataManager::TlbCashTaskManager()); return true;
    default: return false;
    }
}

// The track's record, or null (logged) while no account is loaded.
template <class TTrack>
TTrack* LoadedTrack(TTrack& track, std::string_view operation)
{
    if (track.IsLoaded()) return &track;
    ZLog::E(HostEconomy::TAG, std::string(operation) + "; no account loaded, skipped");
    return nullptr;
}

}  // namespace

void HostEconomy::AddVideoDepositAndVipExp()
{
    if (ClientCurrencyManager* currency = LoadedCurrency("AddCommonVideoAward")) {
        currency->LocalAddDepositNum();
        currency->LocalAddVipExp();
    }
}

void HostEconomy::LocalDrawPointVideoFinished()
{
    if (ClientCurrencyManager* currency = LoadedCurrency("LocalOnDrawPointVideoFinshed")) {
        currency->LocalOnDrawPointVideoFinshed();
    }
}

void HostEconomy::SyncServerDrawPoint(int currentNum, int deltaNum)
{
    if (ClientCurrencyManager* currency = LoadedCurrency("OnSyncServerDrawPoint")) {
        currency->OnSyncServerDrawPoint(currentNum, deltaNum);
    }
}

void HostEconomy::IncreaseRedPointAndSave(float num)
{
    if (ClientCurrencyManager* currency = LoadedCurrency("LocalIncreaseRedPoint")) {
        currency->LocalIncreaseRedPoint(num, true);
    }
}

void HostEconomy::IncreaseRedPointAndAnnounce(float num)
{
    if (ClientCurrencyManager* currency = LoadedCurrency("LocalIncreaseRedPoint")) currency->LocalIncreaseRedPoint(num);
}

void HostEconomy::SignVideoStep()
{
    if (auto* sign = LoadedTrack(ClientDataManager::TlbSignManager(), "SignVideoStep")) {
        sign->LocalUpdateTaskCondValueCounter(1);
    }
}

void HostEconomy::CashTaskVideoStep()
{
    if (auto* cashTask = LoadedTrack(ClientDataManager::TlbCashTaskManager(), "CashTaskVideoStep")) {
        cashTask->LocalUpdateTaskCondValueCounter(1);
    }
}

void HostEconomy::CountVideoTasks()
{
    TaskManager::Instance().UpdateTaskCounterAccumulative(TaskCondTypeEnum::D_VideoNum, 1);
    TaskManager::Instance().UpdateTaskCounterAccumulative(TaskCondTypeEnum::L_VideoNum, 1);
}

bool HostEconomy::CanTrackWithdraw(const WithdrawTableDataItem& td)
{
    if (!LoadedCurrency("CanTrackWithdraw")) return false;
    bool can = true;
    WithOwningTrack(td.CashOutType, [&](auto& track) { can = track.IsLoaded() && track.CanWithdraw(td); });
    return can;
}

bool HostEconomy::TrackWithdrawStep(const WithdrawTableDataItem& td)
{
    return WithOwningTrack(td.CashOutType, [&](auto& track) {
        if (LoadedTrack(track, "LocalOnRequestWithdraw")) track.LocalOnRequestWithdraw(td);
    });
}

void HostEconomy::AddDailyWithdrawMoney(const WithdrawTableDataItem& td)
{
    if (ClientCurrencyManager* currency = LoadedCurrency("LocalIncreaseDailayWithdrawMoney")) {
        currency->LocalIncreaseDailayWithdrawMoney(td);
    }
}

void HostEconomy::ExitClientData() { ClientDataManager::Exit(); }

}  // namespace Velkgame::Core
