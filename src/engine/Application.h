// Process-wide platform settings the game reads or sets: where per-user data
// lives and whether the screen may sleep.
#pragma once

#include <filesystem>

namespace Engine {

enum class SleepTimeout { SystemSetting, NeverSleep };

struct Application {
    // The application's per-user data folder; the runner sets it (the
    // platform's preference folder, or --data-dir).
    static inline std::filesystem::path persistentDataPath = ".";
    // The backend applies it (keeps the display awake while the game runs).
    static inline SleepTimeout sleepTimeout = SleepTimeout::SystemSetting;
};

}  // namespace Engine
