// Registers the game-task screen and its list with the template loader.
#pragma once

namespace Velkgame::Screens {

void RegisterTaskScreenClasses();

}  // namespace Velkgame::Screens
