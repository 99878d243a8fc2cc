/*
 * Passes a red-point grant on to the currency manager, and answers a video request with one
 * warning in the log, so no ad plays and the caller learns nothing.
 */
#include "economy/HostBridgeSeam.h"

#include <string>

#include "core/log/ZLog.h"
#include "economy/ClientDataManager.h"
#include "economy/EconomyScreens.h"

namespace Velkgame::Core {

void HostBridgeSeam::FakeRequestRedPoint(float num)
{
    ClientDataManager::CurrencyManager().LocalIncreaseRedPoint(num, true);
    EconomyScreens::OpenRedPointGetUI(static_cast<int>(num));
}

void HostBridgeSeam::PlayNormalVideoAd(std::string_view location)
{
    ZLog::W(TAG, "reward video not available yet; location=" + std::string(location));
}

}  // namespace Velkgame::Core
