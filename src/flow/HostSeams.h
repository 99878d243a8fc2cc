// Installs what the host and economy layers reach above themselves through
// seams: the bridge's screens (IHostScreens), the red-packet popups the
// bridge and the economy open (IRewardPopups) and the bridge's economy steps
// (IHostEconomy). Part of GameWiring; tests that drive the bridge without
// the game's start-up install these alone.
#pragma once

namespace Velkgame::Core {

class HostSeams {
public:
    HostSeams() = delete;

    static void Install();
};

}  // namespace Velkgame::Core
