// The withdrawal history as the host forwards it: the player's requests in
// the server's order, with their amounts and states.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "RecordField.h"

namespace Velkgame::Host {

// One withdrawal request; the initialisers give a default-constructed record zeros and empty texts
// rather than indeterminate numbers.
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

    // Pairs each JSON key with its member for the generic reader, so a member added above must
    // also be listed here to be filled.
    static constexpr auto Fields()
    {
        using T = CashOutDetail;
        // A tuple rather than an array, because each entry's type carries its member's type: id
        // gives a RecordField over std::int64_t, userId one over std::string.
        return std::tuple{Records::Field("id", &T::id),
                          Records::Field("userId", &T::userId),
                          Records::Field("jqDeviceId", &T::jqDeviceId),
                          Records::Field("cashOutSettingId", &T::cashOutSettingId),
                          Records::Field("cashOutType", &T::cashOutType),
                          Records::Field("cashOutMoney", &T::cashOutMoney),
                          Records::Field("cashOutCoin", &T::cashOutCoin),
                          Records::Field("cashOutStatus", &T::cashOutStatus),
                          Records::Field("createTime", &T::createTime),
                          Records::Field("updateTime", &T::updateTime)};
    }
};

// An absent `list` differs from an empty one: UserManager::HistoryWithdrwawList() returns null for
// the first and a pointer to an empty vector for the second.
struct CashOutRecordListApiBean {
    int cashOutMoneySucc = 0;
    int cashOutMoneyIng = 0;
    std::optional<std::vector<CashOutDetail>> list;

    // `list` is entered as one optional vector; the keys of its elements come from
    // CashOutDetail::Fields().
    static constexpr auto Fields()
    {
        using T = CashOutRecordListApiBean;
        return std::tuple{Records::Field("cashOutMoneySucc", &T::cashOutMoneySucc),
                          Records::Field("cashOutMoneyIng", &T::cashOutMoneyIng), Records::Field("list", &T::list)};
    }
};

}  // namespace Velkgame::Host
