// Registers the bonus, sign-in and cash-task screens and their cells with
// the template loader.
#pragma once

namespace Velkgame::Screens {

void RegisterTlbScreenClasses();

}  // namespace Velkgame::Screens
