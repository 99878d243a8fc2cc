// The player's three switches, stored per user under "Setting". A key
// missing from the stored JSON reads as false; a new record has all three on.
#pragma once

#include <nlohmann/json.hpp>

#include "storage/RecordCheck.h"

namespace Velkgame::Core {

struct SettingStoData {
    bool IsMusicOn = false;
    bool IsSoundOn = false;
    // Stored and shown in the settings; nothing in the game vibrates by it.
    bool IsVibrateOn = false;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SettingStoData, IsMusicOn, IsSoundOn, IsVibrateOn)

// Switches only: no numbers.
inline std::vector<FieldRange> RecordRanges(const SettingStoData&) { return {}; }

}  // namespace Velkgame::Core
