// The stored cat board record ("Cat"): the board, the player's progress,
// the purchase, history and award counters, the daily booster counters,
// the wild-cat counters and the stamp of the latest save. The JSON keys
// are the field names; a missing key keeps the new-player default below.
#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "storage/RecordCheck.h"

#include "storage/IdMap.h"

namespace Velkgame::Cat {

struct CatStoData {
    int CatLevel = 1;
    int CatteryLevel = 1;
    int DisplayCatId = 1;
    int WaitingCatId = 1;
    int TopIndex = 1;
    int WildCatNum = 0;
    int WildCatMergeCounter = 0;
    int MergeNum = 0;
    int MouseNum = 0;
    int AutoMergeNum = 0;
    int MultipleOutputNum = 0;
    // Slot index -> cat id in that slot (keys in decimal in the JSON).
    Core::IdMap<int> CatPool;
    // Cat id -> count; a missing id counts 0. AwardDict's id 1000 counts
    // the award for completing the normal gallery.
    Core::IdCounterMap CatBuyNumDict;
    Core::IdCounterMap CatHistoryNumDict;
    Core::IdCounterMap AwardDict;
    // Local ticks; the stored value is the time of the save before the latest.
    std::int64_t LastUpdateTicks = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CatStoData, CatLevel, CatteryLevel, DisplayCatId, WaitingCatId,
                                                TopIndex, WildCatNum, WildCatMergeCounter, MergeNum, MouseNum,
                                                AutoMergeNum, MultipleOutputNum, CatPool, CatBuyNumDict,
                                                CatHistoryNumDict, AwardDict, LastUpdateTicks)

// Levels start at 1; ids, counters and stamps are never negative. The
// owner holds the levels to its tables once they are loaded.
inline std::vector<Core::FieldRange> RecordRanges(const CatStoData&)
{
    using Core::Count;
    return {{"CatLevel", 1, Core::Int32Max},
            {"CatteryLevel", 1, Core::Int32Max},
            Count("DisplayCatId"),
            Count("WaitingCatId"),
            Count("TopIndex"),
            Count("WildCatNum"),
            Count("WildCatMergeCounter"),
            Count("MergeNum"),
            Count("MouseNum"),
            Count("AutoMergeNum"),
            Count("MultipleOutputNum"),
            Count("CatPool/*"),
            Count("CatBuyNumDict/*"),
            Count("CatHistoryNumDict/*"),
            Count("AwardDict/*"),
            Core::TickStamp("LastUpdateTicks")};
}

}  // namespace Velkgame::Cat
