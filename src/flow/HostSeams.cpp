#include "HostSeams.h"

#include <memory>

#include "HostEconomyOnManagers.h"
#include "HostScreensOnUi.h"
#include "seam/Seam.h"

namespace Velkgame::Core {

void HostSeams::Install()
{
    Seam<IHostScreens>::Install(std::make_unique<HostScreensOnUi>());
    Seam<IRewardPopups>::Install(std::make_unique<RewardPopupsOnUi>());
    Seam<IHostEconomy>::Install(std::make_unique<HostEconomyOnManagers>());
}

}  // namespace Velkgame::Core
