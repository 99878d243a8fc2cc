// One more of a daily and of a lifetime game-task counter: what every
// board action and panel reward raises.
#pragma once

#include "TaskManager.h"

namespace Velkgame::Cat {

inline void CountTasks(Core::TaskCondTypeEnum daily, Core::TaskCondTypeEnum lifetime)
{
    Core::TaskManager& tasks = Core::TaskManager::Instance();
    tasks.UpdateTaskCounterAccumulative(daily, 1);
    tasks.UpdateTaskCounterAccumulative(lifetime, 1);
}

}  // namespace Velkgame::Cat
