#include "BoardLevelTasks.h"

#include <memory>

#include "CatTaskCounters.h"
#include "TaskManager.h"
#include "seam/Seam.h"

namespace Velkgame::Core {
namespace {

class TaskCountersOfTheBoard final : public Cat::CatTaskCounters {
public:
    void UpdateTaskCounterReference(Cat::CatTaskReference condType) override
    {
        // The two enums share the task table's condition values.
        TaskManager::Instance().UpdateTaskCounterReference(static_cast<TaskCondTypeEnum>(condType));
    }
};

}  // namespace

void BoardLevelTasks::Install() { Seam<Cat::CatTaskCounters>::Install(std::make_unique<TaskCountersOfTheBoard>()); }

}  // namespace Velkgame::Core
