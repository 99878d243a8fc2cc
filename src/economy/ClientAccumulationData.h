// The shared stored record of the counting managers: a count bounded by a
// limit, with the local tick stamp of its last change. None of the
// operations saves; the owning manager decides when to write.
#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "storage/RecordCheck.h"

#include "ClientDataInterfaces.h"

namespace Velkgame::Economy {

class ClientAccumulationData : public IClientDataInfo {
public:
    std::int32_t Num = 0;
    std::int32_t Limit = 0;
    std::int64_t LastUpdateTicks = 0;

    // A fresh record (of this class or a derived one): Num 0, the given
    // limit, stamped now.
    template <class T = ClientAccumulationData>
    static T Create(std::int32_t limit)
    {
        T data;
        data.Limit = limit;
        data.UpdateLastTicks();
        return data;
    }

    void UpdateLastTicks();
    // Num = min(Num + num, Limit), then stamps the time.
    void IncNum(std::int32_t num);
    bool HasNum(std::int32_t num) const { return Num >= num; }
    // Num = max(Num - num, 0), then stamps the time.
    void DecNum(std::int32_t num);
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ClientAccumulationData, Num, Limit, LastUpdateTicks)

inline std::vector<Core::FieldRange> RecordRanges(const ClientAccumulationData&)
{
    return {Core::Count("Num"), Core::Count("Limit"), Core::TickStamp("LastUpdateTicks")};
}

// The lucky wheel's record: a type of its own with the same fields.
class ClientDailyLuckyWheelStoData : public ClientAccumulationData {};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ClientDailyLuckyWheelStoData, Num, Limit, LastUpdateTicks)

inline std::vector<Core::FieldRange> RecordRanges(const ClientDailyLuckyWheelStoData& record)
{
    return RecordRanges(static_cast<const ClientAccumulationData&>(record));
}

}  // namespace Velkgame::Economy
