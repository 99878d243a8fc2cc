// One help text of the table "TableHelp"; the Id is the help id.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "RecordField.h"
#include "TableDataItemBase.h"

namespace Velkgame::Records {

struct HelpTableDataItem : TableDataItemBase {
    static constexpr std::string_view ClassName = "Velkgame::Core::HelpTableDataItem";

    std::string Title;
    std::string Content;

    static constexpr auto Fields()
    {
        using T = HelpTableDataItem;
        return std::tuple{Field("Id", &T::Id), Field("Title", &T::Title), Field("Content", &T::Content)};
    }
};

}  // namespace Velkgame::Records
