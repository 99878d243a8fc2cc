// Seconds to ticks the way every timer computes them: in single precision,
// rounded to the nearest tick, halves to even.
#pragma once

#include <cmath>

#include "Clock.h"

namespace Velkgame::Core {

inline Engine::Ticks SecondsToTicks(float seconds)
{
    return static_cast<Engine::Ticks>(std::nearbyint(seconds * static_cast<float>(Engine::TicksPerSecond)));
}

}  // namespace Velkgame::Core
