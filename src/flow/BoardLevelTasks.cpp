/*
 * Passes the board model's requests to refresh a task counter on to TaskManager, casting the
 * condition by its number, once Install has handed the adapter to the seam.
 */
#include "flow/BoardLevelTasks.h"

#include <memory>

#include "cat/model/CatTaskCounters.h"
#include "core/seam/Seam.h"
#include "economy/TaskManager.h"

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
