// One global parameter of the table "TableGlobal", as key and value text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "RecordField.h"
#include "TableDataItemBase.h"

namespace Velkgame::Records {

struct GlobalTableDataItem : TableDataItemBase {
    static constexpr std::string_view ClassName = "Velkgame::Core::GlobalTableDataItem";

    std::string Key;
    std::string Describe;
    // Null and "" differ: a null value parses as 0, an empty text is refused.
    std::optional<std::string> Value;

    static constexpr auto Fields()
    {
        using T = GlobalTableDataItem;
        return std::tuple{Field("Id", &T::Id), Field("Key", &T::Key), Field("Describe", &T::Describe),
                          Field("Value", &T::Value)};
    }
};

}  // namespace Velkgame::Records
