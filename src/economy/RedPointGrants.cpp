#include "RedPointGrants.h"

#include <string>

#include "ClientDataManager.h"
#include "HostScreens.h"
#include "log/ZLog.h"

namespace Velkgame::Economy {
namespace {

// The currency account, or null (logged) while it is not loaded.
ClientCurrencyManager* LoadedCurrency()
{
    ClientCurrencyManager& currency = ClientDataManager::CurrencyManager();
    if (currency.IsLoaded()) return &currency;
    Core::ZLog::E(RedPointGrants::TAG, "LocalIncreaseRedPoint; no account loaded, skipped");
    return nullptr;
}

}  // namespace

void RedPointGrants::FakeRequestRedPoint(float num)
{
    if (ClientCurrencyManager* currency = LoadedCurrency()) currency->LocalIncreaseRedPoint(num, true);
    Host::HostScreens::OpenRedPointGetUI(static_cast<int>(num));
}

void RedPointGrants::FakeRequestRedPointTiny(float num)
{
    if (ClientCurrencyManager* currency = LoadedCurrency()) currency->LocalIncreaseRedPoint(num);
}

}  // namespace Velkgame::Economy
