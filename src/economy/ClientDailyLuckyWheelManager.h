// The lucky wheel: a few spins a day, the first Lucky_Wheel_Day_Free_Num
// free and the rest after a reward video (Num spins used today out of
// Limit, rebuilt at the first load of each local day); each spin lands on a
// wheel row by weight and may pay red points. The wheel screen animates the
// spin, pays the fish prize and counts the tasks.
#pragma once

#include <string_view>

#include "ClientAccumulationData.h"
#include "ClientDataManagerBase.h"
#include "WheelRows.h"
#include "storage/LocalStorageKeys.h"

namespace Velkgame::Economy {

class ClientDailyLuckyWheelManager final : public ClientDataManagerBase<ClientDailyLuckyWheelStoData>,
                                           public IDailyCheck {
public:
    static constexpr std::string_view TAG = "[ClientDailyLuckyWheelManager]";

    std::string_view StoKey() const override { return Core::LocalStorageKeys::ClientDailyLuckyWheelStoKey; }
    void LocalCheckDailyChange() override;

    int Num() const { return Data().Num; }
    int Limit() const { return Data().Limit; }

    // The wheel rows (LotteryType 2) in table order, built on first use and
    // kept for the process.
    const WheelRows::List& WheelTableList();
    bool IsWheelFreeNumLeft() const;
    bool IsWheelVideoNumLeft() const { return Num() < Limit(); }
    int LeftNum() const { return Limit() - Num(); }
    // A wheel row by weight; null when there is none to land on.
    WheelRows::Row Roll() { return WheelRows::Roll(WheelTableList()); }
    // One spin used (never beyond Limit), stamped and saved. The home
    // button's dot listens for LuckyWheelUpdateEvent, published here.
    void IncreaseNum();
    // Red points for an AwardType 1 row, through the local grant; nothing
    // for other rows. Neither this nor IncreaseNum tests the spins left.
    void RequestAward(const Records::WheelTableDataItem& td);
    // The red points a row pays: 0 for AwardType 3, else the draw on the
    // award row td.AwardValue (0, logged, when that row is missing).
    int GetAwardRandomValue(const Records::WheelTableDataItem& td) const;

protected:
    ClientDailyLuckyWheelStoData CreateDefaultData() const override;
    void OnInitLoaded() override { LocalCheckDailyChange(); }

private:
    WheelRows::List _wheelTableList;
};

}  // namespace Velkgame::Economy
