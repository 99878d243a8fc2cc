// The stored records of the time-limited bonus tracks; the keys are the
// field names.
#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "storage/RecordCheck.h"

#include "ClientDataInterfaces.h"
#include "Clock.h"

namespace Velkgame::Economy {

class ClientTlbTaskInfo : public IClientDataInfo {
public:
    bool IsEnable = true;
    std::int32_t Num = 0;
    // 1-based position of the current gear in the track's gear list.
    std::int32_t Progress = 1;
    std::int64_t LastUpdateTicks = Engine::Clock::Now();
    bool IsAwardReceived = false;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ClientTlbTaskInfo, IsEnable, Num, Progress, LastUpdateTicks,
                                                IsAwardReceived)

// Progress is a 1-based gear position.
inline std::vector<Core::FieldRange> RecordRanges(const ClientTlbTaskInfo&)
{
    return {Core::Count("Num"), {"Progress", 1, Core::Int32Max}, Core::TickStamp("LastUpdateTicks")};
}

class ClientTlbSignTaskInfo : public ClientTlbTaskInfo {
public:
    // Local days of the year on which a sign gear was withdrawn, oldest first.
    std::vector<std::int32_t> FinishDateList;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ClientTlbSignTaskInfo, IsEnable, Num, Progress, LastUpdateTicks,
                                                IsAwardReceived, FinishDateList)

inline std::vector<Core::FieldRange> RecordRanges(const ClientTlbSignTaskInfo& record)
{
    std::vector<Core::FieldRange> ranges = RecordRanges(static_cast<const ClientTlbTaskInfo&>(record));
    ranges.push_back({"FinishDateList/*", 1, 366});
    return ranges;
}

}  // namespace Velkgame::Economy
