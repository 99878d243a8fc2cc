// Registers the game-task screen and its list with the template loader.
#pragma once

namespace Velkgame::Core {

void RegisterTaskScreenClasses();

}  // namespace Velkgame::Core
