#include "RedPointGrants.h"

#include <string>

#include "ClientDataManager.h"
#include "HostScreens.h"
#include "log/ZLog.h"
#include "storage/StorageManager.h"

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
    // Shown once paid: a grant whose batch fails is undone and shows nothing.
    const int shown = static_cast<int>(num);
    Core::StorageManager::AfterCommit([shown] { Host::HostScreens::OpenRedPointGetUI(shown); });
}

void RedPointGrants::FakeRequestRedPointTiny(float num)
{
    if (ClientCurrencyManager* currency = LoadedCurrency()) currency->LocalIncreaseRedPoint(num);
}

}  // namespace Velkgame::Economy
