// A share of a crowd and the files a share leaves for the merge: a run can
// play only shard K of N (player i belongs to shard i mod N + 1, so the
// shards together are exactly the whole crowd, whatever machine plays
// them), and writes run.json (what was run: the configuration, the tables'
// fingerprint, the game's version, the shard) and players.bin (each
// player's results). The merge refuses shards of different runs.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "SimConfig.h"
#include "SimResultsFile.h"

namespace Velkgame::Sim {

struct Shard {
    int index = 1;  // from 1
    int count = 1;

    bool Has(int player) const { return player % count == index - 1; }
};

// "K/N" with 1 <= K <= N; SimInputError otherwise.
Shard ParseShard(const std::string& text);

// What identifies a run: shards of one run have equal identities.
nlohmann::json RunIdentity(const SimConfig& config);

// The players are in index order.
void WriteShard(const std::filesystem::path& dir, const SimConfig& config, const Shard& shard,
                const IndexedResults& players);

// Reads the shards of the folders and answers the run's configuration and
// every player; SimInputError for a folder that holds no shard, shards of
// different runs, a shard given twice or one missing.
std::pair<SimConfig, IndexedResults> ReadShards(const std::vector<std::filesystem::path>& dirs);

}  // namespace Velkgame::Sim
