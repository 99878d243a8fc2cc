// The load sequence the login runs once a user id is known; the composition
// root, which this layer does not include, installs it through
// Seam<GameLoader>.
#pragma once

#include "Routine.h"

namespace Velkgame::Core {

class GameLoader {
public:
    virtual ~GameLoader() = default;
    virtual Engine::Routine LoadGame() = 0;
};

}  // namespace Velkgame::Core
