// A registry of resets for process-wide state (singletons, static pools,
// registries), so tests and the harness can start from a clean process.
#pragma once

#include <functional>

namespace Engine {

class StaticState {
public:
    // Registers a reset; call it once, from the first use of the state.
    static void Register(std::function<void()> reset);
    // Resets the game loop (every object, routine and system goes), then runs
    // every registered reset, the most recently registered first.
    static void ResetAll();
};

}  // namespace Engine
