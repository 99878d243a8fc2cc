// CatManager: what the board produces. Fish and mice per output and per
// second, the cattery level that raises them, and the offline award.
#include <algorithm>

#include "CatManager.h"
#include "GlobalParamManager.h"
#include "GoldUtils.h"
#include "Strings.h"
#include "format/NumberFormat.h"
#include "timer/TimerManager.h"

namespace Velkgame::Cat {
namespace {

const Tables::GlobalParamManager& Params() { return Tables::GlobalParamManager::Instance(); }

}  // namespace

double CatManager::GetAutoFishOutputNumPerProduce(const Records::CatTableDataItem& catTd,
                                                  const Records::CatteryTableDataItem& catteryTd) const
{
    // The factor is single precision, the product double, as the balancing
    // sheets were computed.
    const float factor = OutputRate() + static_cast<float>(catteryTd.GoldPercentage) / 100.0f;
    return catTd.GoldPerSecend * factor * Params().Cat_Output_Interval_Sec();
}

double CatManager::AutoFishOutputSumNumPerSec()
{
    const CatteryRow cattery = GetCatteryTableDataItem();
    if (!cattery) return 0;
    // Every cat with a row counts, the wild cat included.
    double sum = 0;
    for (const auto& [slot, catId] : CatPool().Items()) {
        if (const CatRow row = GetCatTableDataItem(catId)) sum += GetAutoFishOutputNumPerProduce(*row, *cattery);
    }
    return sum / Params().Cat_Output_Interval_Sec();
}

std::string CatManager::AutoFishOutputSumPerSecText()
{
    return Engine::Strings::Format("unit.per_second",
                                   {GoldUtils::ConvertNumAbbreviation(AutoFishOutputSumNumPerSec())});
}

float CatManager::GetAutoMouseOutputNumPerProduce(const Records::CatteryTableDataItem& catteryTd) const
{
    const float factor = OutputRate() + static_cast<float>(catteryTd.RpPercentage) / 100.0f;
    return Params().Cat_Mouse_Per_Rp() * factor * Params().Cat_Output_Interval_Sec();
}

double CatManager::AutoMouseMaxOutputSumNumPerSec()
{
    const CatteryRow cattery = GetCatteryTableDataItem();
    if (!cattery) return 0;
    double sum = 0;
    for (const auto& [slot, catId] : CatPool().Items()) {
        if (GetCatTableDataItem(catId)) sum += GetAutoMouseOutputNumPerProduce(*cattery);
    }
    return sum / Params().Cat_Output_Interval_Sec();
}

std::string CatManager::AutoMouseMaxOutputSumPerSecText()
{
    // Two significant digits below 10, so a board that earns never reads 0.
    const double perSecond = AutoMouseMaxOutputSumNumPerSec();
    const std::string digits = perSecond <= 0 || perSecond >= 10 ? Core::NumberFormat::Custom(perSecond, "0")
                                                                 : Core::NumberFormat::General(perSecond, 2);
    return Engine::Strings::Format("unit.per_second", {digits});
}

double CatManager::GetMouseCatchPerProduce(const Records::CatTableDataItem& catTd,
                                           const Records::CatteryTableDataItem& catteryTd)
{
    if (!ProducesOutput(catTd) || catTd.MousePercentage <= 0) return 0;
    // The round's mice count every cat with a row (as the panel does); only
    // the producing cats catch them, each by its weight.
    int rows = 0;
    double weights = 0;
    for (const auto& [slot, catId] : CatPool().Items()) {
        const CatRow row = GetCatTableDataItem(catId);
        if (!row) continue;
        ++rows;
        if (ProducesOutput(*row)) weights += std::max(0, row->MousePercentage);
    }
    if (weights <= 0) return 0;
    return static_cast<double>(GetAutoMouseOutputNumPerProduce(catteryTd)) * rows * catTd.MousePercentage / weights;
}

bool CatManager::IsMouseLeft() { return Params().Cat_Mouse_Num_Daily() > static_cast<float>(Data().MouseNum); }

bool CatManager::CheckCatteryLevelUp(double fishNum)
{
    const CatteryRow current = GetCatteryTableDataItem();
    const CatteryRow next = GetNextLevelCatteryTableDataItem();
    if (!current || !next || next->Condition > fishNum) return false;
    ++Data().CatteryLevel;
    SaveData();
    return true;
}

bool CatManager::IsOfflineAwardAvailable()
{
    const std::int64_t seconds = Core::TimerManager::OfflineSeconds();
    return seconds >= 0 && seconds >= Params().Offline_Time_Min_Sec();
}

double CatManager::GetOfflineFishAward()
{
    if (!IsOfflineAwardAvailable()) return 0;
    // The parameter set guarantees 0 <= Offline_Time_Min_Sec <= Offline_Time_Max_Sec.
    const std::int64_t seconds =
        std::clamp<std::int64_t>(Core::TimerManager::OfflineSeconds(), Params().Offline_Time_Min_Sec(),
                                 Params().Offline_Time_Max_Sec());
    return AutoFishOutputSumNumPerSec() * static_cast<double>(seconds);
}

void CatManager::ClearOfflineTime() { Core::TimerManager::ClearOfflineTicks(); }

}  // namespace Velkgame::Cat
