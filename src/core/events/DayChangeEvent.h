// The local day changed while the game runs, and the daily checks of the
// reward screens' managers have run: open screens show the new day's state.
#pragma once

#include "events/SharedEvent.h"

namespace Velkgame::Core {

class DayChangeEvent final : public SharedEvent<DayChangeEvent> {};

}  // namespace Velkgame::Core
