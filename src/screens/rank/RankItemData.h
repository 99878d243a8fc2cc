// One row of a leaderboard as the rank screen shows it: all texts, rebuilt
// with the boards.
#pragma once

#include <string>

namespace Velkgame::Screens {

struct RankItemData {
    std::string Rank;
    std::string Name;
    std::string Value;
    std::string Url;  // portrait address; "" for none
};

}  // namespace Velkgame::Screens
