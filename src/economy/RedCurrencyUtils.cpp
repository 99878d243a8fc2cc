/*
 * Reads the exchange rate from the global parameters at every conversion, multiplying by it one
 * way and dividing the other; only the way to red points rounds.
 */
#include "RedCurrencyUtils.h"

#include <cmath>

#include "GlobalParamManager.h"
#include "tablestore/TableManager.h"

namespace Velkgame::Economy {

float RedCurrencyUtils::RoundHalfToEven(float value)
{
    const float lower = std::floor(value);
    const float fraction = value - lower;
    if (fraction > 0.5f) return lower + 1.0f;
    if (fraction < 0.5f) return lower;
    // Reached only at exactly one half. 2.5 has lower 2, which is even, and gives 2; 3.5 has lower
    // 3 and gives 4; -1.5 has lower -2 and gives -2.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

std::int32_t RedCurrencyUtils::GetExchangedRedPoint(float rmb)
{
    const auto rate = static_cast<float>(Tables::GlobalParamManager::Instance().Rmb_Redpoint_Exchange_Rate());
    const float product = rate * rmb;
    return static_cast<std::int32_t>(RoundHalfToEven(product));
}

float RedCurrencyUtils::GetExchangeRMB(float redPoint)
{
    return redPoint / static_cast<float>(Tables::GlobalParamManager::Instance().Rmb_Redpoint_Exchange_Rate());
}

std::shared_ptr<const Records::WithdrawTableDataItem> RedCurrencyUtils::GetWithdrawTableDataItem(int id)
{
    return Core::TableManager::GetTableItem<Records::WithdrawTableDataItem>(id);
}

}  // namespace Velkgame::Economy
