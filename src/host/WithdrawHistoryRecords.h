// The withdrawal history as the host forwards it: the player's requests in
// the server's order, with their amounts and states.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "RecordField.h"

namespace Velkgame::Core {

struct CashOutDetail {
    std::int64_t id = 0;
    std::string userId;
    std::string jqDeviceId;
    std::int64_t cashOutSettingId = 0;
    int cashOutType = 0;
    int cashOutMoney = 0;  // hundredths of a yuan
    int cashOutCoin = 0;
    int cashOutStatus = 0;  // 1..8, from approval pending to after-sales done
    std::string createTime;
    std::string updateTime;

    static constexpr auto Fields()
    {
        using T = CashOutDetail;
        return std::tuple{Field("id", &T::id),
                          Field("userId", &T::userId),
                          Field("jqDeviceId", &T::jqDeviceId),
                          Field("cashOutSettingId", &T::cashOutSettingId),
                          Field("cashOutType", &T::cashOutType),
                          Field("cashOutMoney", &T::cashOutMoney),
                          Field("cashOutCoin", &T::cashOutCoin),
                          Field("cashOutStatus", &T::cashOutStatus),
                          Field("createTime", &T::createTime),
                          Field("updateTime", &T::updateTime)};
    }
};

struct CashOutRecordListApiBean {
    int cashOutMoneySucc = 0;
    int cashOutMoneyIng = 0;
    std::optional<std::vector<CashOutDetail>> list;

    static constexpr auto Fields()
    {
        using T = CashOutRecordListApiBean;
        return std::tuple{Field("cashOutMoneySucc", &T::cashOutMoneySucc),
                          Field("cashOutMoneyIng", &T::cashOutMoneyIng), Field("list", &T::list)};
    }
};

}  // namespace Velkgame::Core
