// One segment of the lucky wheel or the cash lottery (table "TableWheel").
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "RecordField.h"
#include "TableDataItemBase.h"

namespace Velkgame::Records {

struct WheelTableDataItem : TableDataItemBase {
    static constexpr std::string_view ClassName = "Velkgame::Core::WheelTableDataItem";

    int LotteryType = 0;  // 1 cash lottery, 2 lucky wheel
    std::string Des;      // wheel text
    std::string Des2;     // lottery text
    int Weight = 0;
    int AwardType = 0;   // 1 red points, 3 cash prize, 4 fish
    int AwardValue = 0;  // award row Id for red points

    static constexpr auto Fields()
    {
        using T = WheelTableDataItem;
        return std::tuple{Field("Id", &T::Id),
                          Field("LotteryType", &T::LotteryType),
                          Field("Des", &T::Des),
                          Field("Des2", &T::Des2),
                          Field("Weight", &T::Weight),
                          Field("AwardType", &T::AwardType),
                          Field("AwardValue", &T::AwardValue)};
    }
};

}  // namespace Velkgame::Records
