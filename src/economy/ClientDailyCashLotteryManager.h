// The cash lottery: one draw for every Cash_Lottery_Cat_Merge_Num cat
// merges over the life of the account (Num draws used, Limit draws earned;
// no daily reset). Limit follows the board's lifetime merge count: it is
// recounted at Init and after every merge, never stored as a source of
// truth. Each draw lands on a lottery row by weight and may pay red points.
#pragma once

#include <string_view>

#include "ClientAccumulationData.h"
#include "ClientDataManagerBase.h"
#include "WheelRows.h"
#include "storage/LocalStorageKeys.h"

namespace Velkgame::Economy {

class ClientDailyCashLotteryManager final : public ClientDataManagerBase<ClientAccumulationData> {
public:
    static constexpr std::string_view TAG = "[ClientDailyCashLotteryManager]";

    std::string_view StoKey() const override { return Core::LocalStorageKeys::ClientDailyCashLotteryStoKey; }

    int Num() const { return Data().Num; }
    int Limit() const { return Data().Limit; }

    // Limit = lifetime merges / Cash_Lottery_Cat_Merge_Num. Not saved.
    void UpdateSpecialCount();
    bool IsLotteryAvaliable() const { return Num() < Limit(); }
    int LeftNum() const { return Limit() - Num(); }
    // Merges still needed for the next draw (a full round right after one).
    int LeftMergeNum() const;
    // The lottery rows (LotteryType 1) in table order, built on first use
    // and kept for the process.
    const WheelRows::List& LotteryTableList();
    // A lottery row by weight; null when there is none to land on.
    WheelRows::Row Roll() { return WheelRows::Roll(LotteryTableList()); }
    // Uses up one draw (Num kept within 0..Limit), announces and saves it,
    // then pays red points for an AwardType 1 row. Does not test the draws
    // left: the screen does.
    void RequestAward(const Records::WheelTableDataItem& td);

protected:
    ClientAccumulationData CreateDefaultData() const override { return ClientAccumulationData::Create(0); }
    void OnInitLoaded() override { UpdateSpecialCount(); }

private:
    WheelRows::List _lotteryTableList;
};

}  // namespace Velkgame::Economy
