// The stored fake leaderboard: the level board and the money board, first
// place first, and when they were generated. The keys are the field names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "storage/RecordCheck.h"

namespace Velkgame::Economy {

struct FakeRankLevelItemStoData {
    std::int32_t Rank = 0;  // 1-based place
    std::string Name;
    std::int32_t Level = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FakeRankLevelItemStoData, Rank, Name, Level)

struct FakeRankMoneyItemStoData {
    std::int32_t Rank = 0;
    std::string Name;
    float Money = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FakeRankMoneyItemStoData, Rank, Name, Money)

struct FakeRankStoData {
    std::vector<FakeRankLevelItemStoData> FakeLevelList;
    std::vector<FakeRankMoneyItemStoData> FakeMoneyList;
    // Local time of the last generation; 0 = never generated.
    std::int64_t LastUpdateTicks = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FakeRankStoData, FakeLevelList, FakeMoneyList, LastUpdateTicks)

// The generation stamp is a 64-bit tick count: without its range the read
// check would clamp it to 32 bits and every load would look like a new day.
inline std::vector<Core::FieldRange> RecordRanges(const FakeRankStoData&)
{
    return {Core::TickStamp("LastUpdateTicks"),
            Core::Count("FakeLevelList/*/Rank"),
            Core::Count("FakeLevelList/*/Level"),
            Core::Count("FakeMoneyList/*/Rank"),
            {"FakeMoneyList/*/Money", 0, Core::FloatMax}};
}

}  // namespace Velkgame::Economy
