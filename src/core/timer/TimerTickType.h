// How a timeout or interval measures time: summed frame times, or the wall
// clock (which also runs while the game is suspended).
#pragma once

namespace Velkgame::Core {

enum class TimerTickType { GameTick = 0, RealTime = 1 };

}  // namespace Velkgame::Core
