// The player's money account: red points, draw points, the deposit (filled
// by every reward video, emptied into red points once a day), the VIP
// experience and level, and two daily figures, in one stored record.
#pragma once

#include <memory>
#include <string_view>

#include "ClientCurrencyInfo.h"
#include "ClientDataManagerBase.h"
#include "VipGradeTableDataItem.h"
#include "WithdrawTableDataItem.h"

namespace Velkgame::Economy {

class ClientCurrencyManager final : public ClientDataManagerBase<ClientCurrencyInfo>, public IDailyCheck {
public:
    static constexpr std::string_view TAG = "[ClientCurrencyManager]";

    std::string_view StoKey() const override;
    // Stamps LastUpdateTicks, then writes the record.
    void SaveLocally() override;
    void LocalCheckDailyChange() override;

    float RedPoint() const { return Data().RedPoint; }
    int DrawPoint() const { return Data().DrawPoint; }
    int DrawPointDailyVideoNum() const { return Data().DrawPointDailyVideoNum; }
    // Whether today's draw-point videos are still below the table's daily limit.
    bool IsDrawPointVideoLeft() const;
    static constexpr std::string_view DrawPointLimitTip = "tip.draw_point_videos_used";
    int DepositPoint() const { return Data().DepositPoint; }
    int VipExp() const { return Data().VipExp; }
    int VipLevel() const { return Data().VipLevel; }
    float WithdrawMoneyDailyTotal() const { return Data().WithdrawMoneyDailyTotal; }
    float DepositRMB() const;
    int WithdrawNormalDailyNum() const { return Data().WithdrawNormalDailyNum; }
    // Today's normal withdrawals have reached the global daily limit.
    bool IsNormalWithdrawDailyLimitReached() const;
    // SpecialDrawCount of the current VIP row; 0 without a row.
    int SpecialWithdrawDailyLimit();

    // The VIP row with id VipLevel; a level above the table is clamped to
    // its row count first (in memory). Null when there is no such row.
    std::shared_ptr<const Records::VipGradeTableDataItem> CurrentVipGradeTableDataItem();
    float GetCurrentVipProgress();
    void LocalAddVipExp();

    bool HasRedPoint(const Records::WithdrawTableDataItem& td) const;
    bool HasDrawPoint(int val) const { return Data().DrawPoint >= val; }
    bool HasDrawPoint(const Records::WithdrawTableDataItem& td) const { return HasDrawPoint(td.CashOutCoin); }

    void LocalIncreaseRedPoint(float num, bool save);
    // Adds without saving and announces the change. Until
    // SaveLocallyWithTiny, every save writes the balance without these
    // points, so they reach storage only together with the board's mice
    // count that goes with them.
    void LocalIncreaseRedPoint(float num);
    void SaveLocallyWithTiny();
    void LocalDecreaseRedPoint(int num, bool save);
    void LocalDecreaseDrawPoint(int num, bool save);
    void LocalOnDrawPointVideoFinshed();
    void OnSyncServerDrawPoint(int currentNum, int deltaNum);
    // The day's withdrawn amount, and the day's count of normal withdrawals.
    void LocalIncreaseDailayWithdrawMoney(const Records::WithdrawTableDataItem& td);

    void LocalAddDepositNum();
    bool IsDepositReceived() const;
    void LocalRequestExchangeDeposit();
    void CheckDepositOutOfDate();

protected:
    ClientCurrencyInfo CreateDefaultData() const override { return {}; }
    void OnInitLoaded() override
    {
        _unsavedTinyRedPoint = 0;
        LocalCheckDailyChange();
    }

private:
    float _unsavedTinyRedPoint = 0;
};

}  // namespace Velkgame::Economy
