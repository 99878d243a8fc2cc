// Registers the rank screen and its row components with the template loader.
#pragma once

namespace Velkgame::Core {

void RegisterRankScreenClasses();

}  // namespace Velkgame::Core
