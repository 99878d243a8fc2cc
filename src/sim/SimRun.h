// A whole simulation, or one shard of it: the players played (spread over
// worker processes, one per core the process may run on, when there are
// several: the game's managers are process-wide, so players cannot share
// one), the results gathered by profile, and the output written: a CSV per
// profile, the summary and the plots, or the shard's files for --merge.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "SimConfig.h"
#include "SimMetrics.h"
#include "SimResultsFile.h"
#include "SimShard.h"
#include "SimTables.h"

namespace Velkgame::Sim {

// Player-days done so far, of the total.
using Progress = std::function<void(long done, long total)>;

// The results of every player, by profile in the configuration's order.
using ResultsByProfile = std::vector<std::vector<PlayerResult>>;

// Plays the players of these indices; `workers` processes at most (1: in
// this process). The results are in index order.
IndexedResults PlayPlayers(const SimConfig& config, const SimTables& tables, const std::vector<int>& players,
                           int workers, const Progress& progress);
// Plays every player.
ResultsByProfile PlayAll(const SimConfig& config, const SimTables& tables, int workers, const Progress& progress);
ResultsByProfile ByProfile(const SimConfig& config, IndexedResults players);

// The `--simulate FILE --out DIR [--shard K/N]` command (an empty `shard`:
// the whole crowd): the report, or a shard's files for --merge. Answers the exit code: 0
// done, 2 for refused input (nothing written), 1 for a failure on the way;
// the reason and the progress line go to `err`.
int RunSimulation(const std::filesystem::path& file, const std::filesystem::path& outDir, const std::string& shard,
                  std::ostream& out, std::ostream& err);

// The `--merge DIR... --out DIR` command: the report of the shards' players,
// the same a whole run writes. Exit codes as above.
int RunMerge(const std::vector<std::filesystem::path>& shardDirs, const std::filesystem::path& outDir,
             std::ostream& out, std::ostream& err);

}  // namespace Velkgame::Sim
