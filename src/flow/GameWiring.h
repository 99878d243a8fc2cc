// Connects the seams through which lower layers tell higher ones about
// changes (the board model's levels to the game tasks) or open their
// screens (a bonus track's withdraw confirmation), so no layer includes
// the ones above it. Installed once per login, before the managers load.
#pragma once

namespace Velkgame::Core {

class GameWiring {
public:
    static void Install();
};

}  // namespace Velkgame::Core
