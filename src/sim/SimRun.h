// A whole simulation: every player of the configuration played (spread
// over worker processes, one per core, when there are several players:
// the game's managers are process-wide, so players cannot share one), the
// results gathered by profile, and the output written: a CSV per profile,
// the summary and the plots.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <vector>

#include "SimConfig.h"
#include "SimMetrics.h"
#include "SimTables.h"

namespace Velkgame::Sim {

// Player-days done so far, of the total.
using Progress = std::function<void(long done, long total)>;

// The results of every player, by profile in the configuration's order.
using ResultsByProfile = std::vector<std::vector<PlayerResult>>;

// Plays every player; `workers` processes at most (1: in this process).
ResultsByProfile PlayAll(const SimConfig& config, const SimTables& tables, int workers, const Progress& progress);

// The `--simulate FILE --out DIR` command: answers the exit code (0 done,
// 1 with the reason on `err`). The progress line goes to `err` too.
int RunSimulation(const std::filesystem::path& file, const std::filesystem::path& outDir, std::ostream& out,
                  std::ostream& err);

}  // namespace Velkgame::Sim
