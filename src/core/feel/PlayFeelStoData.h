// The player's comfort switches (reduced motion, large text), their language
// and the first-play guide's progress, stored per user under "PlayFeel",
// apart from the settings record so that record keeps exactly its three
// switches. A missing key reads as false (an empty language: not chosen).
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "storage/RecordCheck.h"

namespace Velkgame::Core {

struct PlayFeelStoData {
    // Effects turned down: balances, pops and glows change at once.
    bool IsReducedMotion = false;
    // The guide's two steps, each shown until the player has done it once.
    bool IsBuyGuideDone = false;
    bool IsMergeGuideDone = false;
    // Texts drawn a quarter larger.
    bool IsLargeText = false;
    // The language the player picked in the settings ("en"); empty until then.
    std::string Language;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayFeelStoData, IsReducedMotion, IsBuyGuideDone, IsMergeGuideDone,
                                                IsLargeText, Language)

// Switches only: no numbers.
inline std::vector<FieldRange> RecordRanges(const PlayFeelStoData&) { return {}; }

}  // namespace Velkgame::Core
