#include "flow/GameWiring.h"

#include "flow/BoardLevelTasks.h"
#include "flow/BoardToScreens.h"
#include "flow/HostSeams.h"

namespace Velkgame::Core {

void GameWiring::Install()
{
    // Reference tasks follow the board's levels as they rise.
    BoardLevelTasks::Install();
    // The bridge's screens and economy steps, the red-packet popups (a bonus
    // track's submit step opens the withdraw confirmation).
    HostSeams::Install();
    // The board's panels, tip, fish rain and icon flights.
    BoardToScreens::Install();
}

}  // namespace Velkgame::Core
