// The dividend screen: the dividend feature has nothing behind it in this
// program (its home button is disabled), so the screen is the base alone.
#pragma once

#include "red/RedUIBase.h"

namespace Velkgame::Screens {

class DividendUI final : public RedUIBase {};

}  // namespace Velkgame::Screens
