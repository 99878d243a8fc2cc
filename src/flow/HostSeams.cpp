#include "HostSeams.h"

#include <memory>

#include "BridgeEconomy.h"
#include "HostScreensOnUi.h"
#include "LocalHost.h"
#include "SdkManager.h"
#include "seam/Seam.h"

namespace Velkgame::Core {

void HostSeams::Install()
{
    Seam<IHostScreens>::Install(std::make_unique<HostScreensOnUi>());
    BridgeEconomy::Connect();
    if (SdkManager::IsLocalDebug && !SdkManager::Host()) LocalHost::Attach();
}

}  // namespace Velkgame::Core
