#include "flow/GameWiring.h"

#include "economy/EconomyScreens.h"
#include "flow/BoardLevelTasks.h"
#include "screens/withdraw/WithdrawPrepareUI.h"

namespace Velkgame::Core {

void GameWiring::Install()
{
    // Reference tasks copy the board's levels.
    BoardLevelTasks::Install();
    // A bonus track's submit step opens the withdraw confirmation.
    EconomyScreens::SetWithdrawPrepareOpener(
        [](ClientWithdrawType withdrawType) { WithdrawPrepareUI::Open(withdrawType); });
}

}  // namespace Velkgame::Core
