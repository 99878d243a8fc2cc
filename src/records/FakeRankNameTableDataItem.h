// One generated leaderboard entry (table "TableFakeRankName"): a name and
// the ranges its money and level are drawn from.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "RecordField.h"
#include "TableDataItemBase.h"

namespace Velkgame::Records {

struct FakeRankNameTableDataItem : TableDataItemBase {
    static constexpr std::string_view ClassName = "Velkgame::Core::FakeRankNameTableDataItem";

    std::string Name;
    std::vector<float> Money;  // lower and upper bound
    std::vector<int> Level;    // lower (inclusive) and upper (exclusive) bound

    static constexpr auto Fields()
    {
        using T = FakeRankNameTableDataItem;
        return std::tuple{Field("Id", &T::Id), Field("Name", &T::Name), Field("Money", &T::Money),
                          Field("Level", &T::Level)};
    }
};

}  // namespace Velkgame::Records
