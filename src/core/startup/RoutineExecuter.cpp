/*
 * Creates the host object on demand and remembers it in a static reference. A state reset empties
 * that reference, so the next call to Instance creates a new host.
 */
#include "startup/RoutineExecuter.h"

#include "GameObject.h"
#include "StaticState.h"

namespace Velkgame::Core {

Engine::GameObject* RoutineExecuter::Instance()
{
    static Engine::Ref<Engine::GameObject> s_instance;
    static const bool registered = [] {
        Engine::StaticState::Register([] { s_instance = {}; });
        return true;
    }();
    (void)registered;
    if (Engine::GameObject* alive = s_instance.Get()) return alive;
    Engine::GameObject* host = Engine::GameObject::Create("RoutineExecuter");
    Engine::GameObject::DontDestroyOnLoad(host);
    s_instance = host;
    return host;
}

}  // namespace Velkgame::Core
