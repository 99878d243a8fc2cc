/*
 * Hands out one shared host object, making a new one when the last is gone or the statics were
 * reset.
 */
#include "core/flow/RoutineExecuter.h"

#include "engine/StaticState.h"

namespace Velkgame::Core {

Engine::GameObject* RoutineExecuter::Instance()
{
    static std::weak_ptr<Engine::GameObject> s_instance;
    static const bool registered = [] {
        Engine::StaticState::Register([] { s_instance.reset(); });
        return true;
    }();
    (void)registered;
    auto alive = s_instance.lock();
    // An object already marked destroyed may still lock, hence the second check.
    if (alive && !alive->IsDestroyed()) return alive.get();
    Engine::GameObject* host = Engine::GameObject::Create("RoutineExecuter");
    Engine::GameObject::DontDestroyOnLoad(host);
    s_instance = host->Weak();
    return host;
}

}  // namespace Velkgame::Core
