// Registers the rank screen and its row components with the template loader.
#pragma once

namespace Velkgame::Screens {

void RegisterRankScreenClasses();

}  // namespace Velkgame::Screens
