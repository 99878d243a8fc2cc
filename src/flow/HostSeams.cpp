/*
 * Puts the screens in place before connecting the economy, and attaches the local host last, only
 * if SdkManager still has none.
 */
#include "HostSeams.h"

#include <memory>

#include "BridgeEconomy.h"
#include "HostScreensOnUi.h"
#include "LocalHost.h"
#include "SdkManager.h"
#include "seam/Seam.h"

namespace Velkgame::Flow {

void HostSeams::Install()
{
    Core::Seam<Host::IHostScreens>::Install(std::make_unique<HostScreensOnUi>());
    Economy::BridgeEconomy::Connect();
    if (Host::SdkManager::IsLocalDebug && !Host::SdkManager::Host()) LocalHost::Attach();
}

}  // namespace Velkgame::Flow
