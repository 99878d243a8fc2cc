/*
 * Pays the row on which a wheel spin or a lottery draw ended. Both methods refuse before touching
 * a record when their manager is not loaded; otherwise they open a batch, hand the row to the
 * manager and count the tasks. Only the wheel can also credit fish.
 */
#include "ChanceGames.h"

#include <string>

#include "CatManager.h"
#include "ClientDataManager.h"
#include "FishManager.h"
#include "GlobalParamManager.h"
#include "StatisticUtils.h"
#include "TaskCounts.h"
#include "log/ZLog.h"
#include "storage/StorageManager.h"

namespace Velkgame::CatPlay {
namespace {

constexpr int FishAwardType = 4;

}  // namespace

std::optional<double> ChanceGames::PayWheelRow(const Records::WheelTableDataItem& td)
{
    auto& wheel = Economy::ClientDataManager::DailyLuckyWheelManager();
    if (!wheel.IsLoaded()) {
        Core::ZLog::W(TAG, "spin of wheel row " + std::to_string(td.Id) + " dropped: economy not loaded");
        return std::nullopt;
    }
    // The spin used, its prize and its task counters: all written or none.
    Core::StorageManager::WriteBatch batch;
    wheel.IncreaseNum();
    wheel.RequestAward(td);
    double fish = 0;
    if (td.AwardType == FishAwardType) {
        // The amount comes from the waiting cat's price, not from the row, by the same formula as
        // PanelRewards::ReceiveBuyVideoFish: a price of 500 at rate 3 pays 1500.
        fish = Cat::CatManager::Instance().WaitingCatPrice() *
               static_cast<double>(Tables::GlobalParamManager::Instance().Cat_Buy_Video_Rate());
        Cat::FishManager::Instance().IncreaseNum(fish);
    }
    CountTasks(Economy::TaskCondTypeEnum::D_LuckyWheel, Economy::TaskCondTypeEnum::L_LuckyWheel);
    return fish;
}

bool ChanceGames::PayLotteryRow(const Records::WheelTableDataItem& td)
{
    auto& lottery = Economy::ClientDataManager::DailyCashLotteryManager();
    if (!lottery.IsLoaded()) {
        Core::ZLog::W(TAG, "draw of lottery row " + std::to_string(td.Id) + " dropped: economy not loaded");
        return false;
    }
    // Opened only after the loaded check, so a refused draw counts for no task.
    Core::StorageManager::WriteBatch batch;
    lottery.RequestAward(td);
    CountTasks(Economy::TaskCondTypeEnum::D_CashLottery, Economy::TaskCondTypeEnum::L_CashLottery);
    Host::StatisticUtils::ReportCashLottery();
    return true;
}

}  // namespace Velkgame::CatPlay
