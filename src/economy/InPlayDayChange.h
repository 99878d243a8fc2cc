// Local midnight passing while the game runs: once a second the local day
// is compared with the day of the last look; when it moved on, the daily
// checks that otherwise wait for the next start run (the sign and special
// draw tracks, the game tasks, the leaderboard) and DayChangeEvent tells
// the open screens. Started after the managers load, at every login.
#pragma once

#include <string_view>

#include "engine/Clock.h"

namespace Velkgame::Core {

class InPlayDayChange {
public:
    static constexpr std::string_view TAG = "[InPlayDayChange]";

    InPlayDayChange() = delete;

    // Remembers today and (re)starts the once-a-second look.
    static void Start();
    // The look itself: runs the daily checks when the day moved on.
    static void Check();
};

}  // namespace Velkgame::Core
