// One more of a daily and of a lifetime game-task counter: what every
// board action and panel reward raises.
#pragma once

#include "TaskManager.h"

namespace Velkgame::CatPlay {

inline void CountTasks(Economy::TaskCondTypeEnum daily, Economy::TaskCondTypeEnum lifetime)
{
    Economy::TaskManager& tasks = Economy::TaskManager::Instance();
    tasks.UpdateTaskCounterAccumulative(daily, 1);
    tasks.UpdateTaskCounterAccumulative(lifetime, 1);
}

}  // namespace Velkgame::CatPlay
