// Conversion between yuan and red points at the global exchange rate, in
// single precision as the balance is kept, and the withdraw-row lookup.
#pragma once

#include <cstdint>
#include <memory>

#include "WithdrawTableDataItem.h"

namespace Velkgame::Economy {

class RedCurrencyUtils {
public:
    // Red points worth `rmb` yuan: rate * rmb in single precision, rounded
    // to the nearest integer, halves to the even neighbour.
    static std::int32_t GetExchangedRedPoint(float rmb);
    // Yuan worth `redPoint` red points, single precision, not rounded.
    static float GetExchangeRMB(float redPoint);
    // The withdraw row with that id, or null.
    static std::shared_ptr<const Records::WithdrawTableDataItem> GetWithdrawTableDataItem(int id);

    // Rounding to the nearest integer, halves to even, independent of the
    // floating-point environment.
    static float RoundHalfToEven(float value);
};

}  // namespace Velkgame::Economy
