// What one simulation run plays: the tables, the number of days, the seed,
// the number of players, and the profiles they are drawn from. Read from
// the JSON file given to --simulate (the format is documented in
// resources/TableDatas/README.md; examples in resources/Simulation/).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Velkgame::Sim {

// How one kind of player plays.
struct SimProfile {
    std::string name;
    // Weight of the profile among the players.
    double share = 1;
    // Sessions a day, spread evenly from firstHour to lastHour (local time).
    int sessionsPerDay = 5;
    double sessionMinutes = 20;
    int firstHour = 8;
    int lastHour = 22;
    // Chance that the player watches a reward video when one is offered.
    double videoChance = 0.7;
    // Seconds between two board actions of the player (one merge or one
    // purchase each).
    double actionSeconds = 2;
    bool buys = true;
    bool merges = true;
    // Sells its cheapest cat when the board is full and nothing merges.
    bool sellsWhenFull = true;
    bool boosters = true;
    bool luckyCat = true;
    bool wildCat = true;
    bool redPackets = true;
    bool claimsTasks = true;
    // Spins the lucky wheel (the free spin, then the video spins) and
    // draws the cash lottery whenever merges have earned a draw.
    bool spins = true;
    bool draws = true;
};

struct SimConfig {
    // The tables' folder (absolute, or relative to the file).
    std::filesystem::path tables;
    int days = 30;
    unsigned seed = 1;
    int players = 1;
    std::vector<SimProfile> profiles;
};

// The configuration of `file`; std::runtime_error with the file and the
// key for a file that cannot be read or holds a wrong value.
SimConfig LoadSimConfig(const std::filesystem::path& file);

// The profile of player `index` of `players`: profiles take shares of the
// players in their order, by weight.
std::size_t ProfileOfPlayer(const SimConfig& config, int index);

}  // namespace Velkgame::Sim
