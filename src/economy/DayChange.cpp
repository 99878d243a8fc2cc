#include "DayChange.h"

namespace Velkgame::Economy {

bool DayChange::IsNewDay(Engine::Ticks lastUpdateTicks, int boundaryHour)
{
    const Engine::Ticks now = Engine::Clock::Now();
    const Engine::Ticks boundary = Engine::MidnightOf(now) + boundaryHour * 3600LL * Engine::TicksPerSecond;
    // Before the boundary the previous day is still running.
    if (now < boundary) return false;
    // A stamp at or after the boundary (also one in the future, after the
    // device clock went back) means the record was touched in this day.
    return lastUpdateTicks < boundary;
}

}  // namespace Velkgame::Economy
