// The home screen's and the red-packet screens' classes and components,
// registered with the template loader under the names their templates use.
#pragma once

namespace Velkgame::Screens {

void RegisterHomeScreenClasses();

}  // namespace Velkgame::Screens
