// The stored record of the currency account: balances, VIP standing and the
// two daily figures. The keys are the field names.
#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "storage/RecordCheck.h"

#include "ClientDataInterfaces.h"
#include "Clock.h"

namespace Velkgame::Economy {

class ClientCurrencyInfo : public IClientDataInfo {
public:
    float RedPoint = 0;
    std::int32_t DrawPoint = 0;
    std::int32_t DrawPointDailyVideoNum = 0;
    std::int32_t DepositPoint = 0;
    std::int32_t VipExp = 0;
    std::int32_t VipLevel = 1;
    // A new account counts as having emptied its deposit today.
    std::int64_t DepositReceiveTicks = Engine::Clock::TodayMidnight();
    float WithdrawMoneyDailyTotal = 0;
    std::int64_t LastUpdateTicks = 0;
    // Normal-track withdrawals made today (a record without it has made none).
    std::int32_t WithdrawNormalDailyNum = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ClientCurrencyInfo, RedPoint, DrawPoint, DrawPointDailyVideoNum,
                                                DepositPoint, VipExp, VipLevel, DepositReceiveTicks,
                                                WithdrawMoneyDailyTotal, LastUpdateTicks, WithdrawNormalDailyNum)

// Balances and counts never negative, VIP levels from 1.
inline std::vector<Core::FieldRange> RecordRanges(const ClientCurrencyInfo&)
{
    return {{"RedPoint", 0, Core::FloatMax},
            Core::Count("DrawPoint"),
            Core::Count("DrawPointDailyVideoNum"),
            Core::Count("DepositPoint"),
            Core::Count("VipExp"),
            {"VipLevel", 1, Core::Int32Max},
            Core::TickStamp("DepositReceiveTicks"),
            {"WithdrawMoneyDailyTotal", 0, Core::FloatMax},
            Core::TickStamp("LastUpdateTicks"),
            Core::Count("WithdrawNormalDailyNum")};
}

}  // namespace Velkgame::Economy
