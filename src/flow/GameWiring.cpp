#include "flow/GameWiring.h"

#include "cat/model/CatManager.h"
#include "cat/model/CatTaskCounters.h"
#include "economy/EconomyScreens.h"
#include "economy/TaskManager.h"
#include "screens/withdraw/WithdrawPrepareUI.h"

namespace Velkgame::Core {

void GameWiring::Install()
{
    // Reference tasks copy the board's levels.
    TaskManager::Instance().SetReferenceValueSource([](TaskCondTypeEnum condType) {
        Cat::CatManager& cats = Cat::CatManager::Instance();
        return condType == TaskCondTypeEnum::L_T_CatLevel ? cats.CatLevel() : cats.CatteryLevel();
    });
    Cat::CatTaskCounters::SetReferenceRefresher([](Cat::CatTaskReference condType) {
        TaskManager::Instance().UpdateTaskCounterReference(static_cast<TaskCondTypeEnum>(condType));
    });
    // A bonus track's submit step opens the withdraw confirmation.
    EconomyScreens::SetWithdrawPrepareOpener(
        [](ClientWithdrawType withdrawType) { WithdrawPrepareUI::Open(withdrawType); });
}

}  // namespace Velkgame::Core
