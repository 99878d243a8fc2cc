// The player's comfort switch and the first-play guide's progress, stored
// per user under "PlayFeel", apart from the settings record so that record
// keeps exactly its three switches. A missing key reads as false.
#pragma once

#include <nlohmann/json.hpp>

#include "storage/RecordCheck.h"

namespace Velkgame::Core {

struct PlayFeelStoData {
    // Effects turned down: balances, pops and glows change at once.
    bool IsReducedMotion = false;
    // The guide's two steps, each shown until the player has done it once.
    bool IsBuyGuideDone = false;
    bool IsMergeGuideDone = false;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayFeelStoData, IsReducedMotion, IsBuyGuideDone, IsMergeGuideDone)

// Switches only: no numbers.
inline std::vector<FieldRange> RecordRanges(const PlayFeelStoData&) { return {}; }

}  // namespace Velkgame::Core
