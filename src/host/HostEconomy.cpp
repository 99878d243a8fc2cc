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

void NotBuilt(std::string_view what) { ZLog::W(HostEconomy::TAG, std::string(what) + " is not available yet"); }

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

void HostEconomy::SignVideoStep() { NotBuilt("ClientTlbSignManager.LocalUpdateTaskCondValueCounter(1)"); }

void HostEconomy::CashTaskVideoStep() { NotBuilt("ClientTlbCashTaskManager.LocalUpdateTaskCondValueCounter(1)"); }

void HostEconomy::CountVideoTasks()
{
    TaskManager::Instance().UpdateTaskCounterAccumulative(TaskCondTypeEnum::D_VideoNum, 1);
    TaskManager::Instance().UpdateTaskCounterAccumulative(TaskCondTypeEnum::L_VideoNum, 1);
}

bool HostEconomy::TrackWithdrawStep(const WithdrawTableDataItem& td)
{
    switch (static_cast<ClientWithdrawType>(td.CashOutType)) {
    case ClientWithdrawType::Speical: NotBuilt("ClientTlbSpecialDrawManager.LocalOnRequestWithdraw"); return true;
    case ClientWithdrawType::Normal: NotBuilt("ClientTlbDailyDrawManager.LocalOnRequestWithdraw"); return true;
    case ClientWithdrawType::Sign: NotBuilt("ClientTlbSignManager.LocalOnRequestWithdraw"); return true;
    case ClientWithdrawType::CashTask: NotBuilt("ClientTlbCashTaskManager.LocalOnRequestWithdraw"); return true;
    default: return false;
    }
}

void HostEconomy::AddDailyWithdrawMoney(const WithdrawTableDataItem& td)
{
    if (ClientCurrencyManager* currency = LoadedCurrency("LocalIncreaseDailayWithdrawMoney")) {
        currency->LocalIncreaseDailayWithdrawMoney(td);
    }
}

void HostEconomy::ExitClientData() { ClientDataManager::Exit(); }

}  // namespace Velkgame::Core
