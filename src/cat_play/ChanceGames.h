// What one spin of the lucky wheel and one draw of the cash lottery pay,
// on the models alone: the spin or draw used, its red points, the wheel's
// fish prize and the task counters. The wheel and lottery screens call
// these when their animation lands; the economy simulator calls them
// directly.
#pragma once

#include <optional>
#include <string_view>

#include "WheelTableDataItem.h"

namespace Velkgame::CatPlay {

class ChanceGames {
public:
    static constexpr std::string_view TAG = "[ChanceGames]";

    ChanceGames() = delete;

    // One wheel spin of the row paid; the fish of a fish row (AwardType 4),
    // else 0; nothing (logged) while the economy is not loaded.
    static std::optional<double> PayWheelRow(const Records::WheelTableDataItem& td);
    // One lottery draw of the row paid; false (logged) while the economy is not loaded.
    static bool PayLotteryRow(const Records::WheelTableDataItem& td);
};

}  // namespace Velkgame::CatPlay
