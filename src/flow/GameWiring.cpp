#include "flow/GameWiring.h"

#include "cat/model/CatManager.h"
#include "cat/model/CatTaskCounters.h"
#include "core/feel/PlayFeel.h"
#include "economy/TaskManager.h"
#include "flow/BoardToScreens.h"
#include "flow/HostSeams.h"
#include "host/UserManager.h"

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
    // The bridge's screens and economy steps, the red-packet popups (a bonus
    // track's submit step opens the withdraw confirmation).
    HostSeams::Install();
    // The play-feel record belongs to the account's user.
    PlayFeel::SetUserIdSource([] { return UserManager::UserID(); });
    // The board's panels, tip, fish rain and icon flights.
    BoardToScreens::Install();
}

}  // namespace Velkgame::Core
