// Where the board model tells the game tasks that a level it owns changed
// (the cat level and the cattery level, which reference tasks copy). The
// task manager plugs its refresh in when it loads; until one is plugged in,
// nothing listens and the refresh is dropped.
//
//   CatTaskCounters::SetReferenceRefresher([](CatTaskReference condType) {
//       TaskManager::Instance().UpdateTaskCounterReference(static_cast<TaskCondTypeEnum>(condType));
//   });
#pragma once

#include <functional>

namespace Velkgame::Cat {

// The reference conditions the board model refreshes; the values are the
// task table's condition types.
enum class CatTaskReference : int {
    L_T_CatteryLevel = 3001,
    L_T_CatLevel = 3002,
};

class CatTaskCounters {
public:
    using ReferenceRefresher = std::function<void(CatTaskReference)>;

    CatTaskCounters() = delete;

    // Replaces the listener; an empty function unplugs it.
    static void SetReferenceRefresher(ReferenceRefresher refresher);
    // The task manager's UpdateTaskCounterReference(condType).
    static void UpdateTaskCounterReference(CatTaskReference condType);
};

}  // namespace Velkgame::Cat
