// The stored records of the time-limited bonus tracks; the keys are the
// field names.
#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/ClientDataInterfaces.h"
#include "engine/Clock.h"

namespace Velkgame::Core {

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

class ClientTlbSignTaskInfo : public ClientTlbTaskInfo {
public:
    // Local days of the year on which a sign gear was withdrawn, oldest first.
    std::vector<std::int32_t> FinishDateList;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ClientTlbSignTaskInfo, IsEnable, Num, Progress, LastUpdateTicks,
                                                IsAwardReceived, FinishDateList)

}  // namespace Velkgame::Core
