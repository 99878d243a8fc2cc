/*
 * Creates the three host adapters anew at each Install and gives each seam ownership of its own,
 * typed by the interface alone.
 */
#include "flow/HostSeams.h"

#include <memory>

#include "core/seam/Seam.h"
#include "flow/HostEconomyOnManagers.h"
#include "flow/HostScreensOnUi.h"

namespace Velkgame::Core {

void HostSeams::Install()
{
    Seam<IHostScreens>::Install(std::make_unique<HostScreensOnUi>());
    Seam<IRewardPopups>::Install(std::make_unique<RewardPopupsOnUi>());
    Seam<IHostEconomy>::Install(std::make_unique<HostEconomyOnManagers>());
}

}  // namespace Velkgame::Core
