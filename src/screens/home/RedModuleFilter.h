// Hides whatever it is attached to once it first becomes active: parts of a
// layout that belong to features this program leaves out.
#pragma once

#include "Component.h"
#include "GameObject.h"

namespace Velkgame::Screens {

class RedModuleFilter : public Engine::Component {
protected:
    void Start() override { gameObject()->SetActive(false); }
};

}  // namespace Velkgame::Screens
