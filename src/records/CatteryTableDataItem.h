// One cattery level of the table "TableCattery": the accumulated fish that
// reaches it and the output bonuses it gives.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "RecordField.h"
#include "TableDataItemBase.h"

namespace Velkgame::Records {

struct CatteryTableDataItem : TableDataItemBase {
    static constexpr std::string_view ClassName = "Velkgame::Core::CatteryTableDataItem";

    int Level = 0;
    std::string Name;
    double Condition = 0;
    int GoldPercentage = 0;
    int RpPercentage = 0;
    std::string RpDes;
    int RpDayLimit = 0;

    static constexpr auto Fields()
    {
        using T = CatteryTableDataItem;
        return std::tuple{Field("Id", &T::Id),
                          Field("Level", &T::Level),
                          Field("Name", &T::Name),
                          Field("Condition", &T::Condition),
                          Field("GoldPercentage", &T::GoldPercentage),
                          Field("RpPercentage", &T::RpPercentage),
                          Field("RpDes", &T::RpDes),
                          Field("RpDayLimit", &T::RpDayLimit)};
    }
};

}  // namespace Velkgame::Records
