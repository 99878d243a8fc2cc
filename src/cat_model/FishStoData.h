// The stored fish account ("Gold"): the fish the player has and the fish
// ever credited. The JSON keys are the field names.
#pragma once

#include <nlohmann/json.hpp>

#include "storage/RecordCheck.h"

namespace Velkgame::Cat {

struct FishStoData {
    double Num = 0;
    // Grows with every credit and never shrinks; drives the cattery level.
    double Acc = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FishStoData, Num, Acc)

// Balances are never negative; the cap keeps every sum of them finite
// (an infinite balance would be written as null and lose the record).
inline std::vector<Core::FieldRange> RecordRanges(const FishStoData&) { return {{"Num", 0, 1e300}, {"Acc", 0, 1e300}}; }

}  // namespace Velkgame::Cat
