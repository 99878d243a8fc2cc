// The withdrawals simulated in local mode, kept per user so that the
// history screen shows them as it would show the host's list: one request
// per withdrawal (gear, amount in hundredths of a yuan, type, coins, the
// state "paid" and the time), newest first, as a withdrawal server lists them.
#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "WithdrawHistoryRecords.h"
#include "WithdrawTableDataItem.h"
#include "storage/LocalStorageKeys.h"
#include "storage/RecordCheck.h"

namespace Velkgame::Host {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CashOutDetail, id, userId, jqDeviceId, cashOutSettingId, cashOutType,
                                                cashOutMoney, cashOutCoin, cashOutStatus, createTime, updateTime)

// The stored record: the history in the host's shape.
struct LocalWithdrawHistoryStoData {
    int cashOutMoneySucc = 0;
    std::vector<CashOutDetail> list;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LocalWithdrawHistoryStoData, cashOutMoneySucc, list)

// The request ids are 64-bit; the amounts and coins counts.
inline std::vector<Core::FieldRange> RecordRanges(const LocalWithdrawHistoryStoData&)
{
    return {Core::Count("cashOutMoneySucc"),
            {"list/*/id", 0, Core::TicksMax},
            {"list/*/cashOutSettingId", 0, Core::TicksMax},
            Core::Count("list/*/cashOutType"),
            Core::Count("list/*/cashOutMoney"),
            Core::Count("list/*/cashOutCoin"),
            {"list/*/cashOutStatus", 1, 8}};
}

class LocalWithdrawHistory {
public:
    static constexpr std::string_view TAG = "[LocalWithdrawHistory]";
    // cashOutStatus of a simulated request: paid at once.
    static constexpr int StatusPaid = 5;

    LocalWithdrawHistory() = delete;

    // Adds the paid request for `td` and saves (inside the caller's batch).
    static void Append(const Records::WithdrawTableDataItem& td);
    // The current user's history as the host would send it; an empty list
    // when nothing was withdrawn.
    static CashOutRecordListApiBean Load();
};

}  // namespace Velkgame::Host
