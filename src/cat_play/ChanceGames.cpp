#include "ChanceGames.h"

#include <string>

#include "CatManager.h"
#include "ClientDataManager.h"
#include "FishManager.h"
#include "GlobalParamManager.h"
#include "StatisticUtils.h"
#include "TaskCounts.h"
#include "log/ZLog.h"

namespace Velkgame::Cat {
namespace {

constexpr int FishAwardType = 4;

}  // namespace

std::optional<double> ChanceGames::PayWheelRow(const Core::WheelTableDataItem& td)
{
    auto& wheel = Core::ClientDataManager::DailyLuckyWheelManager();
    if (!wheel.IsLoaded()) {
        Core::ZLog::W(TAG, "spin of wheel row " + std::to_string(td.Id) + " dropped: economy not loaded");
        return std::nullopt;
    }
    wheel.IncreaseNum();
    wheel.RequestAward(td);
    double fish = 0;
    if (td.AwardType == FishAwardType) {
        fish = CatManager::Instance().WaitingCatPrice() *
               static_cast<double>(Core::GlobalParamManager::Instance().Cat_Buy_Video_Rate());
        FishManager::Instance().IncreaseNum(fish);
    }
    CountTasks(Core::TaskCondTypeEnum::D_LuckyWheel, Core::TaskCondTypeEnum::L_LuckyWheel);
    return fish;
}

bool ChanceGames::PayLotteryRow(const Core::WheelTableDataItem& td)
{
    auto& lottery = Core::ClientDataManager::DailyCashLotteryManager();
    if (!lottery.IsLoaded()) {
        Core::ZLog::W(TAG, "draw of lottery row " + std::to_string(td.Id) + " dropped: economy not loaded");
        return false;
    }
    lottery.RequestAward(td);
    CountTasks(Core::TaskCondTypeEnum::D_CashLottery, Core::TaskCondTypeEnum::L_CashLottery);
    Core::StatisticUtils::ReportCashLottery();
    return true;
}

}  // namespace Velkgame::Cat
