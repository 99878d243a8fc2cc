#include "flow/GameWiring.h"

#include "cat/model/CatManager.h"
#include "cat/model/CatTaskCounters.h"
#include "economy/TaskManager.h"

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
}

}  // namespace Velkgame::Core
