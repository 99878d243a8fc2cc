// Registers the bonus, sign-in and cash-task screens and their cells with
// the template loader.
#pragma once

namespace Velkgame::Core {

void RegisterTlbScreenClasses();

}  // namespace Velkgame::Core
