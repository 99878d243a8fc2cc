// The cat panels, galleries and home widgets that templates name, for the
// template loader: call RegisterCatScreenClasses wherever the game's screen
// classes are registered.
#pragma once

namespace Velkgame::Screens {

void RegisterCatScreenClasses();

}  // namespace Velkgame::Screens
