// The game's screen classes, registered as template component types when
// the UI root is made, so every way of opening a screen finds its class.
// Defined by the screens layer (it knows every screen).
#pragma once

namespace Velkgame::Core {

void RegisterUIScreenClasses();

}  // namespace Velkgame::Core
