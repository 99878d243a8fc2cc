// The cat panels, galleries and home widgets that templates name, for the
// template loader: call RegisterCatScreenClasses wherever the game's screen
// classes are registered.
#pragma once

namespace Velkgame::Cat {

void RegisterCatScreenClasses();

}  // namespace Velkgame::Cat
