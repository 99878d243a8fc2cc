// The four time-limited bonus tracks: cash task (cash-task videos, one-off
// gears), daily draw (the draw-point balance, the normal gears grouped into
// money gears), sign (sign videos today, a seven-day streak) and special
// draw (the draw-point balance, restarts every day, capped by the VIP level).
#pragma once

#include <map>
#include <string_view>

#include "ClientTimeLimitTaskManagerBase.h"
#include "ClientTlbTaskInfo.h"
#include "storage/LocalStorageKeys.h"

namespace Velkgame::Economy {

class ClientTlbCashTaskManager final : public ClientTimeLimitTaskManagerBase<ClientTlbTaskInfo> {
public:
    static constexpr std::string_view TAG = "[ClientTlbCashTaskManager]";
    std::string_view StoKey() const override { return Core::LocalStorageKeys::ClientTlbCashTaskStoKey; }
    TaskMainTypeEnum TaskMainType() const override { return TaskMainTypeEnum::TLB_Cash; }
    Records::ClientWithdrawType WithdrawType() const override { return Records::ClientWithdrawType::CashTask; }
    std::string_view VideoPointType() const override { return "real_money_task_coin"; }
    std::string_view Tag() const override { return TAG; }

    // Num += value, saved, announced.
    void LocalUpdateTaskCondValueCounter(int value) override;
    void LocalOnRequestWithdraw(const Records::WithdrawTableDataItem& td) override;
    void ForceSyncVideoPointWithServer() override;
};

// The daily draw and the special draw count the draw-point balance: Num
// mirrors it from start and on every DrawPointUpdateEvent, and their
// withdrawals spend red points and draw points.
class ClientTlbDrawTrackBase : public ClientTimeLimitTaskManagerBase<ClientTlbTaskInfo> {
public:
    std::string_view VideoPointType() const override { return "cash_out_coin"; }
    // The current gear, not yet withdrawn, with red points and draw points
    // enough for it.
    bool CanWithdraw(const Records::WithdrawTableDataItem& td) const override;
    void ForceSyncVideoPointWithServer() override;

protected:
    void CustomInit() override;
    void CustomExit() override;
    // Red points (the amount in yuan at the exchange rate) and draw points.
    static void SpendBalances(const Records::WithdrawTableDataItem& td);

private:
    void OnDrawPointUpdateEvent(Core::EventBase&);

    // From CustomInit to CustomExit.
    Engine::Connection _drawPointUpdate;
};

class ClientTlbDailyDrawManager final : public ClientTlbDrawTrackBase {
public:
    static constexpr std::string_view TAG = "[ClientTlbDailyDrawManager]";
    std::string_view StoKey() const override { return Core::LocalStorageKeys::ClientTlbDailyDrawStoKey; }
    TaskMainTypeEnum TaskMainType() const override { return TaskMainTypeEnum::TLB_DailyWithdraw; }
    Records::ClientWithdrawType WithdrawType() const override { return Records::ClientWithdrawType::Normal; }
    std::string_view Tag() const override { return TAG; }

    // The draw track's rule, and today's normal withdrawals not used up.
    bool CanWithdraw(const Records::WithdrawTableDataItem& td) const override;
    void LocalOnRequestWithdraw(const Records::WithdrawTableDataItem& td) override;
    void ForceSyncProgressWithServer() override;

    // Money gear -> the withdraw row the withdraw screen shows for it:
    // passed gears their last row, the current gear the current row, later
    // gears their first row.
    const std::map<int, int>& NormalWithdrawGearIdDict() const { return _normalWithdrawGearIdDict; }
    // Withdrawals left in a money gear: 0 for passed gears, all rows for
    // later ones, the current gear's rows from the current one on. 0 (logged)
    // for a gear the list does not hold.
    int GetNormalWithdrawGearLeftNum(int gearId) const;
    // Rebuilds both maps from the gear list and the current row.
    void UpdateNormalWithdrawGearDict();

protected:
    void CustomInit() override;

private:
    std::map<int, int> _normalWithdrawGearIdDict;
    std::map<int, int> _normalGearLeftNumDict;
};

class ClientTlbSignManager final : public ClientTimeLimitTaskManagerBase<ClientTlbSignTaskInfo> {
public:
    static constexpr std::string_view TAG = "[ClientTlbSignManager]";
    // A streak is at most a week of sign-ins.
    static constexpr int StreakDays = 7;

    std::string_view StoKey() const override { return Core::LocalStorageKeys::ClientTlbSignStoKey; }
    TaskMainTypeEnum TaskMainType() const override { return TaskMainTypeEnum::TLB_Sign; }
    Records::ClientWithdrawType WithdrawType() const override { return Records::ClientWithdrawType::Sign; }
    std::string_view VideoPointType() const override { return "sign_in_coin"; }
    std::string_view Tag() const override { return TAG; }

    // On a new day: points and the withdrawn flag clear; the streak goes on
    // after a sign-in yesterday (up to a week), otherwise starts again.
    void LocalCheckDailyChange() override;
    // Num += value, saved, announced, then one red-point payment.
    void LocalUpdateTaskCondValueCounter(int value) override;
    void LocalOnRequestWithdraw(const Records::WithdrawTableDataItem& td) override;
    void ForceSyncVideoPointWithServer() override;
    void ForceSyncProgressWithServer() override;

    // The award draw of the "sign_rp" row; 0 without the row.
    static int GetRandomRedPointNum();

    const std::vector<std::int32_t>& FinishDateList() const { return Data().FinishDateList; }
};

class ClientTlbSpecialDrawManager final : public ClientTlbDrawTrackBase {
public:
    static constexpr std::string_view TAG = "[ClientTlbSpecialDrawManager]";
    std::string_view StoKey() const override { return Core::LocalStorageKeys::ClientTlbSpecialDrawStoKey; }
    TaskMainTypeEnum TaskMainType() const override { return TaskMainTypeEnum::TLB_SpeicalWithdraw; }
    Records::ClientWithdrawType WithdrawType() const override { return Records::ClientWithdrawType::Speical; }
    std::string_view Tag() const override { return TAG; }

    // On a new day the track restarts at its first gear, not yet withdrawn.
    void LocalCheckDailyChange() override;
    // Also within today's VIP allowance.
    bool CanWithdraw(const Records::WithdrawTableDataItem& td) const override;
    void LocalOnRequestWithdraw(const Records::WithdrawTableDataItem& td) override;

    // The VIP allowance minus the special withdrawals made today.
    int SpecialWithdrawDailyLeftNum() const;
};

}  // namespace Velkgame::Economy
