// Hides whatever it is attached to once it first becomes active: parts of a
// layout that belong to features this program leaves out.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace Velkgame::Core {

class RedModuleFilter : public Engine::Component {
protected:
    void Start() override { gameObject()->SetActive(false); }
};

}  // namespace Velkgame::Core
