// The day-change test of the reward economy's daily resets: a record is due
// when now has passed today's boundary (local midnight, or a later hour of
// the day) and the record was last touched before that boundary.
#pragma once

#include "Clock.h"

namespace Velkgame::Economy {

class DayChange {
public:
    static constexpr int MidnightHour = 0;
    // The dividend record's day starts at 06:00.
    static constexpr int DividendHour = 6;

    // True when a record stamped at `lastUpdateTicks` must be reset now.
    static bool IsNewDay(Engine::Ticks lastUpdateTicks, int boundaryHour = MidnightHour);
};

}  // namespace Velkgame::Economy
