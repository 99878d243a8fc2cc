// A named random reward range of the table "TableAward".
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "RecordField.h"
#include "TableDataItemBase.h"

namespace Velkgame::Records {

struct AwardTableDataItem : TableDataItemBase {
    // A literal that does not follow the type: it says Velkgame::Core while the struct lives in
    // Velkgame::Records, so renaming or moving the struct leaves it unchanged.
    static constexpr std::string_view ClassName = "Velkgame::Core::AwardTableDataItem";

    std::string Key;
    std::string Name;
    int AwardType = 0;
    float AwardMin = 0;  // truncated, inclusive
    float AwardMax = 0;  // truncated, exclusive in draws
    int NumLimit = 0;

    static constexpr auto Fields()
    {
        using T = AwardTableDataItem;
        // Id is inherited, so &T::Id is a pointer to a member of TableDataItemBase; it still
        // applies to this record because the base is public.
        return std::tuple{Field("Id", &T::Id),
                          Field("Key", &T::Key),
                          Field("Name", &T::Name),
                          Field("AwardType", &T::AwardType),
                          Field("AwardMin", &T::AwardMin),
                          Field("AwardMax", &T::AwardMax),
                          Field("NumLimit", &T::NumLimit)};
    }
};

}  // namespace Velkgame::Records
