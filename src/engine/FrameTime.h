// Frame time as the game sees it: the last frame's duration and the sums of
// frame durations, scaled (game time) and unscaled (real time since start).
#pragma once

#include <cstdint>

namespace Engine {

struct Time {
    static inline double deltaTime = 0;          // scaled duration of the current frame, seconds
    static inline double unscaledDeltaTime = 0;  // unscaled duration of the current frame, seconds
    static inline double time = 0;               // scaled seconds since start
    static inline double realtimeSinceStartup = 0;
    static inline double timeScale = 1;
    static inline std::int64_t frameCount = 0;

    static void Reset()
    {
        deltaTime = unscaledDeltaTime = time = realtimeSinceStartup = 0;
        timeScale = 1;
        frameCount = 0;
    }
};

}  // namespace Engine
