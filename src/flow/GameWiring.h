// Connects the seams through which lower layers tell higher ones about
// changes (the board model's levels to the game tasks) or open their
// screens (a bonus track's withdraw confirmation), so no layer includes
// the ones above it. Installed when the scenes are registered, since the
// bridge shows tips and pages over the login screen, and again at every
// login before the managers load (the simulator's sessions start there).
#pragma once

namespace Velkgame::Core {

class GameWiring {
public:
    static void Install();
};

}  // namespace Velkgame::Core
