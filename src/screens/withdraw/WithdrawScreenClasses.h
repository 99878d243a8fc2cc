// Registers the withdraw screens and their components with the template loader.
#pragma once

namespace Velkgame::Core {

void RegisterWithdrawScreenClasses();

}  // namespace Velkgame::Core
