/*
 * Keeps the simulated withdrawals as one stored record per user, which Append loads, extends and
 * saves whole and Load turns into the host's list shape. Both take the user from UserManager at
 * the time of the call, so the current user decides which history is touched.
 */
#include "LocalWithdrawHistory.h"

#include <cstdio>

#include "Clock.h"
#include "UserManager.h"
#include "storage/StorageManager.h"

namespace Velkgame::Host {
namespace {

// "2026-12-24 09:30:05", the way the withdrawal server writes its times.
std::string TimeText(Engine::Ticks ticks)
{
    const Engine::LocalDateTime t = Engine::FromTicks(ticks);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

}  // namespace

void LocalWithdrawHistory::Append(const Records::WithdrawTableDataItem& td)
{
    const std::string userId = UserManager::UserID();
    LocalWithdrawHistoryStoData data = Core::StorageManager::LoadLocalDefault<LocalWithdrawHistoryStoData>(
                                           userId, Core::LocalStorageKeys::LocalWithdrawHistoryStoKey)
                                           .value_or(LocalWithdrawHistoryStoData{});
    CashOutDetail detail;
    // Numbered from the count before the insertion: with three requests stored, the new one gets
    // 4. This stays unique because entries are added here and never removed.
    detail.id = static_cast<std::int64_t>(data.list.size()) + 1;
    detail.userId = userId;
    detail.cashOutSettingId = td.Id;
    detail.cashOutType = td.CashOutType;
    detail.cashOutMoney = td.CashOutMoney;
    detail.cashOutCoin = td.CashOutCoin;
    detail.cashOutStatus = StatusPaid;
    detail.createTime = TimeText(Engine::Clock::Now());
    detail.updateTime = detail.createTime;
    data.cashOutMoneySucc += td.CashOutMoney;
    // Inserted at the front to keep the newest first; detail is moved from, so its fields must be
    // filled before this.
    data.list.insert(data.list.begin(), std::move(detail));
    Core::StorageManager::SaveLocalDefault(userId, Core::LocalStorageKeys::LocalWithdrawHistoryStoKey, data);
}

CashOutRecordListApiBean LocalWithdrawHistory::Load()
{
    std::optional<LocalWithdrawHistoryStoData> data =
        Core::StorageManager::LoadLocalDefault<LocalWithdrawHistoryStoData>(
            UserManager::UserID(), Core::LocalStorageKeys::LocalWithdrawHistoryStoKey);
    CashOutRecordListApiBean history;
    // The list is optional, so it is created empty here; a user without a record then gets an
    // empty list rather than an absent one.
    history.list.emplace();
    if (!data) return history;
    history.cashOutMoneySucc = data->cashOutMoneySucc;
    history.list = std::move(data->list);
    return history;
}

}  // namespace Velkgame::Host
