// The merge weight and unlock text of one special cat (table "TableTrans").
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "RecordField.h"
#include "TableDataItemBase.h"

namespace Velkgame::Records {

struct TransTableDataItem : TableDataItemBase {
    static constexpr std::string_view ClassName = "Velkgame::Core::TransTableDataItem";

    int Index = 0;  // the cat id
    int Weight = 0;
    std::string Des;

    static constexpr auto Fields()
    {
        using T = TransTableDataItem;
        return std::tuple{Field("Id", &T::Id), Field("Index", &T::Index), Field("Weight", &T::Weight),
                          Field("Des", &T::Des)};
    }
};

}  // namespace Velkgame::Records
