// The lucky wheel's and the cash lottery's screen classes and cell
// components, registered with the template loader under the names their
// templates use.
#pragma once

namespace Velkgame::Screens {

void RegisterWheelScreenClasses();

}  // namespace Velkgame::Screens
