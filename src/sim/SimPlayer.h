// One simulated player: day after day of sessions on the game's own models
// (the board, fish, offline award, boosters, lucky and wild cats, red
// packets, currency and VIP, game tasks, wheel, lottery, the
// four bonus tracks and local withdrawals), with a fake clock, the seeded
// shared random generator and records kept in memory. Every session is a
// start of the game: the process state is reset and the models load from
// the records the last session left, as on a phone.
#pragma once

#include <functional>

#include "SimConfig.h"
#include "SimMetrics.h"
#include "SimTables.h"

namespace Velkgame::Sim {

class SimPlayer {
public:
    // Called after each simulated day with the day number (1 for the first).
    using DayDone = std::function<void(int day)>;

    SimPlayer(const SimConfig& config, const SimTables& tables, const SimProfile& profile, int playerIndex);

    PlayerResult Run(const DayDone& dayDone = {});

private:
    const SimConfig& _config;
    const SimTables& _tables;
    const SimProfile& _profile;
    int _playerIndex;
};

}  // namespace Velkgame::Sim
