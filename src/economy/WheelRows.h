// What the lucky wheel and the cash lottery share: their rows of the wheel
// table ("TableWheel", one table for both, told apart by LotteryType) and
// the weighted roll over them.
#pragma once

#include <memory>
#include <vector>

#include "WheelTableDataItem.h"

namespace Velkgame::Economy {

class WheelRows {
public:
    using Row = std::shared_ptr<const Records::WheelTableDataItem>;
    using List = std::vector<Row>;

    // LotteryType values of the table.
    static constexpr int CashLotteryType = 1;
    static constexpr int LuckyWheelType = 2;

    WheelRows() = delete;

    // The rows of one LotteryType in table order; empty when the table is
    // not loaded.
    static List OfType(int lotteryType);
    // A row chosen by Weight from the shared random generator; null when
    // the list is empty or every weight is 0.
    static Row Roll(const List& rows);
};

}  // namespace Velkgame::Economy
