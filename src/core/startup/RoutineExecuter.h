// The persistent object on which static code (the UI manager, audio loading,
// portrait downloads) runs its waiting routines. Created on first use, kept
// across scene loads, never destroyed while the process runs. A routine run
// here on behalf of an object names it as its owner and stops with it.
#pragma once

#include "Routine.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Velkgame::Core {

class RoutineExecuter {
public:
    static Engine::GameObject* Instance();
    static Engine::RoutineHandle Start(Engine::Routine routine, Engine::Owner owner = {})
    {
        return Engine::RoutineScheduler::Start(Instance(), std::move(routine), owner);
    }
};

}  // namespace Velkgame::Core
