// The per-user time record: play time, the wall-clock time of the last
// frame, today's play time, the time away, days played and logins. All
// times are ticks of 100 ns; the JSON keys are the field names.
#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "storage/RecordCheck.h"

namespace Velkgame::Core {

struct TimerStorageData {
    std::int64_t TotalTicks = 0;
    std::int64_t LastTicks = 0;  // 0 until the first frame ever
    std::int64_t TodayTotalTicks = 0;
    std::int64_t OfflineTicks = 0;
    std::int32_t TotalDays = 0;
    std::int32_t LastDay = 0;  // day of the year of the last frame
    std::int32_t LoginCount = 0;

    bool operator==(const TimerStorageData&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TimerStorageData, TotalTicks, LastTicks, TodayTotalTicks, OfflineTicks,
                                                TotalDays, LastDay, LoginCount)

// Play times and stamps never negative nor past the clock's range.
inline std::vector<FieldRange> RecordRanges(const TimerStorageData&)
{
    return {TickStamp("TotalTicks"),  TickStamp("LastTicks"), TickStamp("TodayTotalTicks"), TickStamp("OfflineTicks"),
            TickStamp("LatestTicks"), Count("TotalDays"),     {"LastDay", 0, 366},          Count("LoginCount")};
}

}  // namespace Velkgame::Core
