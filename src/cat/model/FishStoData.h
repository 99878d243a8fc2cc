// The stored fish account ("Gold"): the fish the player has and the fish
// ever credited. The JSON keys are the field names.
#pragma once

#include <nlohmann/json.hpp>

namespace Velkgame::Cat {

struct FishStoData {
    double Num = 0;
    // Grows with every credit and never shrinks; drives the cattery level.
    double Acc = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FishStoData, Num, Acc)

}  // namespace Velkgame::Cat
