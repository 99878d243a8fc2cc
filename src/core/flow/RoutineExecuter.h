// The persistent object on which static code (the UI manager, audio loading,
// portrait downloads) runs its waiting routines. Created on first use, kept
// across scene loads, never destroyed while the process runs.
#pragma once

#include "engine/GameObject.h"

namespace Velkgame::Core {

class RoutineExecuter {
public:
    static Engine::GameObject* Instance();
    static Engine::RoutineHandle Start(Engine::Routine routine) { return Instance()->StartRoutine(std::move(routine)); }
};

}  // namespace Velkgame::Core
