// The stored record of the game tasks: one progress entry per task row,
// keyed by the task id in decimal. The keys are the field names.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "storage/RecordCheck.h"

namespace Velkgame::Economy {

struct TaskItemStoData {
    std::int32_t Num = 0;
    std::int32_t State = 0;  // a TaskStateEnum value
    // Local day of the year (1-366) the entry was last started; 0 = never.
    std::int32_t DayOfYear = 0;
    // The same day as whole local days since 0001-01-01; 0 in records
    // written before it was kept (their entries go by DayOfYear alone).
    std::int32_t Day = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TaskItemStoData, Num, State, DayOfYear, Day)

struct TaskStoData {
    std::map<std::string, TaskItemStoData> Dict;
    // Kept for the record's shape; nothing writes to it.
    std::map<std::string, std::int32_t> History;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TaskStoData, Dict, History)

// Counts never negative, the state one of TaskStateEnum's (Todo to Done).
inline std::vector<Core::FieldRange> RecordRanges(const TaskStoData&)
{
    return {Core::Count("Dict/*/Num"),
            {"Dict/*/State", 0, 3},
            {"Dict/*/DayOfYear", 0, 366},
            {"Dict/*/Day", 0, Core::TicksMax / 864'000'000'000.0},
            Core::Count("History/*")};
}

}  // namespace Velkgame::Economy
