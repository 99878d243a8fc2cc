// What one simulation run plays: the tables, the number of days, the seed,
// the number of players, and the profiles they are drawn from. Read from
// the JSON file given to --simulate (the format is documented in
// resources/TableDatas/README.md; examples in resources/Simulation/).
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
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
    // The most videos of each bonus-track kind (draw-point, sign, cash-task)
    // a session offers while a track's current gear still needs points:
    // nothing else bounds them, and each takes the player half a minute.
    int trackVideosPerSession = 3;
    // Withdraws a track's current gear as soon as the withdraw rule allows.
    bool withdraws = true;
};

struct SimConfig {
    // The tables' folder (absolute, or relative to the file).
    std::filesystem::path tables;
    int days = 30;
    unsigned seed = 1;
    int players = 1;
    std::vector<SimProfile> profiles;
    // The file it was read from, and its settings as compact JSON with the
    // keys in order: two runs of equal settings have equal texts.
    std::filesystem::path file;
    std::string settings;
};

// Input the simulator refuses (a wrong file, a wrong option): the message
// says where and what was expected. Nothing has been written when it is
// thrown.
class SimInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The configuration of `file`; SimInputError for a file that cannot be read,
// is not JSON, or holds an unknown key, a wrong type or a value out of
// range, naming the file, line, column and key ("FILE:3:5:
// profiles[0].sessionMinute: unknown key (did you mean sessionMinutes?)").
SimConfig LoadSimConfig(const std::filesystem::path& file);
// The same for `text`, read from `file` (relative tables are found beside
// it). A merge rebuilds a run's configuration where its tables need not be.
enum class TablesFolder { MustExist, MayBeAbsent };
SimConfig ParseSimConfig(const std::filesystem::path& file, std::string_view text,
                         TablesFolder folder = TablesFolder::MustExist);

// The hour after midnight of day 1 at which the profile's players first
// start the game: their first session.
double FirstStartHour(const SimProfile& profile);

// The profile of player `index` of `players`: profiles take shares of the
// players in their order, by weight.
std::size_t ProfileOfPlayer(const SimConfig& config, int index);

}  // namespace Velkgame::Sim
