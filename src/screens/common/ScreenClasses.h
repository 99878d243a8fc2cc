// Registers every screen class and screen component the templates name
// with the template loader; screens of every folder join this one list.
#pragma once

namespace Velkgame::Screens {

void RegisterUIScreenClasses();

}  // namespace Velkgame::Screens
