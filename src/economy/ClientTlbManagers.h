// The four time-limited bonus tracks: cash task, daily draw, sign (a
// seven-day streak) and special draw (restarts every day).
#pragma once

#include <string_view>

#include "core/storage/LocalStorageKeys.h"
#include "economy/ClientTimeLimitTaskManagerBase.h"
#include "economy/ClientTlbTaskInfo.h"

namespace Velkgame::Core {

class ClientTlbCashTaskManager final : public ClientTimeLimitTaskManagerBase<ClientTlbTaskInfo> {
public:
    static constexpr std::string_view TAG = "[ClientTlbCashTaskManager]";
    std::string_view StoKey() const override { return LocalStorageKeys::ClientTlbCashTaskStoKey; }
    TaskMainTypeEnum TaskMainType() const override { return TaskMainTypeEnum::TLB_Cash; }
    ClientWithdrawType WithdrawType() const override { return ClientWithdrawType::CashTask; }
    std::string_view VideoPointType() const override { return "real_money_task_coin"; }
};

class ClientTlbDailyDrawManager final : public ClientTimeLimitTaskManagerBase<ClientTlbTaskInfo> {
public:
    static constexpr std::string_view TAG = "[ClientTlbDailyDrawManager]";
    std::string_view StoKey() const override { return LocalStorageKeys::ClientTlbDailyDrawStoKey; }
    TaskMainTypeEnum TaskMainType() const override { return TaskMainTypeEnum::TLB_DailyWithdraw; }
    ClientWithdrawType WithdrawType() const override { return ClientWithdrawType::Normal; }
    std::string_view VideoPointType() const override { return "cash_out_coin"; }
};

class ClientTlbSignManager final : public ClientTimeLimitTaskManagerBase<ClientTlbSignTaskInfo> {
public:
    static constexpr std::string_view TAG = "[ClientTlbSignManager]";
    // A streak is at most a week of sign-ins.
    static constexpr int StreakDays = 7;

    std::string_view StoKey() const override { return LocalStorageKeys::ClientTlbSignStoKey; }
    TaskMainTypeEnum TaskMainType() const override { return TaskMainTypeEnum::TLB_Sign; }
    ClientWithdrawType WithdrawType() const override { return ClientWithdrawType::Sign; }
    std::string_view VideoPointType() const override { return "sign_in_coin"; }

    // On a new day: points and the withdrawn flag clear; the streak goes on
    // after a sign-in yesterday (up to a week), otherwise starts again.
    void LocalCheckDailyChange() override;

    const std::vector<std::int32_t>& FinishDateList() const { return Data().FinishDateList; }
};

class ClientTlbSpecialDrawManager final : public ClientTimeLimitTaskManagerBase<ClientTlbTaskInfo> {
public:
    static constexpr std::string_view TAG = "[ClientTlbSpecialDrawManager]";
    std::string_view StoKey() const override { return LocalStorageKeys::ClientTlbSpecialDrawStoKey; }
    TaskMainTypeEnum TaskMainType() const override { return TaskMainTypeEnum::TLB_SpeicalWithdraw; }
    ClientWithdrawType WithdrawType() const override { return ClientWithdrawType::Speical; }
    std::string_view VideoPointType() const override { return "cash_out_coin"; }

    // On a new day the track restarts at its first gear.
    void LocalCheckDailyChange() override;
};

}  // namespace Velkgame::Core
