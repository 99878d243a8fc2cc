// Registers the withdraw screens and their components with the template loader.
#pragma once

namespace Velkgame::Screens {

void RegisterWithdrawScreenClasses();

}  // namespace Velkgame::Screens
