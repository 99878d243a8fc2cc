// The start-up object of the first scene: the single persistent instance
// that prepares the process (host message receiver, screen kept awake, tween
// engine) and opens the login screen.
#pragma once

#include "Component.h"

namespace Velkgame::Flow {

class Main : public Engine::Component {
public:
    static Main* Instance() { return s_instance; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static inline Main* s_instance = nullptr;
};

}  // namespace Velkgame::Flow
