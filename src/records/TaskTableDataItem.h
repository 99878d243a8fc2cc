// One daily or achievement task of the table "TableTask".
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "RecordField.h"
#include "TableDataItemBase.h"

namespace Velkgame::Records {

struct TaskTableDataItem : TableDataItemBase {
    static constexpr std::string_view ClassName = "Velkgame::Core::TaskTableDataItem";

    int TaskType = 0;  // a TaskMainTypeEnum value
    std::string Des;
    int CondType = 0;  // a TaskCondTypeEnum value
    int CondValue = 0;
    int PreId = 0;      // 0 = no pre-task
    int AwardType = 0;  // 1 red points, 2 fish
    float AwardNum = 0;

    static constexpr auto Fields()
    {
        using T = TaskTableDataItem;
        return std::tuple{Field("Id", &T::Id),
                          Field("TaskType", &T::TaskType),
                          Field("Des", &T::Des),
                          Field("CondType", &T::CondType),
                          Field("CondValue", &T::CondValue),
                          Field("PreId", &T::PreId),
                          Field("AwardType", &T::AwardType),
                          Field("AwardNum", &T::AwardNum)};
    }
};

}  // namespace Velkgame::Records
