#include "host/HostEconomy.h"

#include <string>

#include "core/log/ZLog.h"
#include "economy/ClientDataManager.h"
#include "economy/TaskManager.h"
#include "tables/records/ClientWithdrawType.h"

namespace Velkgame::Core {
namespace {

// The manager, or null (logged) while no account is loaded.
template <class TManager>
TManager* Loaded(TManager& manager, std::string_view operation)
{
    if (manager.IsLoaded()) return &manager;
    ZLog::E(HostEconomy::TAG, std::string(operation) + "; no account loaded, skipped");
    return nullptr;
}

ClientCurrencyManager* LoadedCurrency(std::string_view operation)
{
    return Loaded(ClientDataManager::CurrencyManager(), operation);
}

// Runs `step` on the bonus track that owns gears of `cashOutType`; false
// when no track owns that type. (economy/TlbTrackOf.h is the same for the
// layers above the economy; the bridge sits below it and reaches the
// managers only through ClientDataManager.)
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
    if (auto* sign = Loaded(ClientDataManager::TlbSignManager(), "SignVideoStep")) {
        sign->LocalUpdateTaskCondValueCounter(1);
    }
}

void HostEconomy::CashTaskVideoStep()
{
    if (auto* cashTask = Loaded(ClientDataManager::TlbCashTaskManager(), "CashTaskVideoStep")) {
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
        if (Loaded(track, "LocalOnRequestWithdraw")) track.LocalOnRequestWithdraw(td);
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
