// The fixed initialisation order of a login: settings, timer record, the
// login report, the tables, the music, the game data managers, the economy
// managers, the scene "game" and the home screen. Every manager that later
// Parts of the game add joins here, in this one place, in this order.
#pragma once

#include "engine/Routine.h"

namespace Velkgame::Core {

class LoadSequence {
public:
    static Engine::Routine LoadGameInstantly();
};

}  // namespace Velkgame::Core
