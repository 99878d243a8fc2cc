// The one live instance of a component kind a scene holds once (the board
// controller, the fish bar, the cattery): set when it wakes, cleared when it
// goes, and cleared by a static-state reset, so code elsewhere can reach it
// without holding a pointer that may outlive it.
#pragma once

#include "StaticState.h"

namespace Engine {

template <class T>
class SceneInstance {
public:
    static T* Get() { return Slot(); }
    static void Set(T* instance) { Slot() = instance; }
    // Clears the slot only if it still holds this instance.
    static void Clear(const T* instance)
    {
        if (Slot() == instance) Slot() = nullptr;
    }

private:
    static T*& Slot()
    {
        static T* instance = nullptr;
        [[maybe_unused]] static const bool registered = (StaticState::Register([] { instance = nullptr; }), true);
        return instance;
    }
};

}  // namespace Engine
