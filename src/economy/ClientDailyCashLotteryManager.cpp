/*
 * Turns the board's merge count into lottery draws and pays the row a draw landed on.
 * UpdateSpecialCount sets the draws earned, and RequestAward uses one up, saves that, and then
 * grants the red points.
 */
#include "ClientDailyCashLotteryManager.h"

#include <algorithm>

#include "AwardUtils.h"
#include "CatManager.h"
#include "GlobalParamManager.h"
#include "RedPointGrants.h"
#include "events/CoreEvents.h"

namespace Velkgame::Economy {
namespace {

int MergesPerDraw() { return Tables::GlobalParamManager::Instance().Cash_Lottery_Cat_Merge_Num(); }

}  // namespace

void ClientDailyCashLotteryManager::UpdateSpecialCount()
{
    // The interval is positive: the global parameters refuse to load otherwise.
    Data().Limit = Cat::CatManager::Instance().MergeNum() / MergesPerDraw();
}

int ClientDailyCashLotteryManager::LeftMergeNum() const
{
    const int every = MergesPerDraw();
    const int merges = Cat::CatManager::Instance().MergeNum();
    // With 5 merges per draw, 12 merges leave 5 * 3 - 12 = 3 to go, and 10 merges leave a full 5.
    return merges % every == 0 ? every : every * (merges / every + 1) - merges;
}

const WheelRows::List& ClientDailyCashLotteryManager::LotteryTableList()
{
    // Kept once there are rows: a look before the tables loaded keeps nothing.
    if (_lotteryTableList.empty()) _lotteryTableList = WheelRows::OfType(WheelRows::CashLotteryType);
    return _lotteryTableList;
}

void ClientDailyCashLotteryManager::RequestAward(const Records::WheelTableDataItem& td)
{
    ClientAccumulationData& data = Data();
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds are reversed.
    data.Num = std::clamp(data.Num + 1, 0, std::max(data.Limit, 0));
    data.UpdateLastTicks();
    Core::CashLotteryUpdateEvent::NotifyEvent();
    SaveLocally();
    if (td.AwardType != 1) return;
    RedPointGrants::FakeRequestRedPoint(static_cast<float>(Tables::AwardUtils::GetAwardRandomValue(td.AwardValue)));
}

}  // namespace Velkgame::Economy
