// One VIP level of the table "TableVipGrade".
#pragma once

#include <string_view>
#include <tuple>

#include "RecordField.h"
#include "TableDataItemBase.h"

namespace Velkgame::Records {

struct VipGradeTableDataItem : TableDataItemBase {
    static constexpr std::string_view ClassName = "Velkgame::Core::VipGradeTableDataItem";

    int Level = 0;
    int Exp = 0;  // cumulative experience that leaves this level; 0 = the top level
    int SpecialDrawCount = 0;

    static constexpr auto Fields()
    {
        using T = VipGradeTableDataItem;
        return std::tuple{Field("Id", &T::Id), Field("Level", &T::Level), Field("Exp", &T::Exp),
                          Field("SpecialDrawCount", &T::SpecialDrawCount)};
    }
};

}  // namespace Velkgame::Records
