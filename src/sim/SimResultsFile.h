// Players' results in a file, as worker processes hand them to their parent
// and shards to the merge: for each player its index, the count of its
// numbers and the numbers (see Flatten), in the machine's byte order.
#pragma once

#include <filesystem>
#include <utility>
#include <vector>

#include "SimMetrics.h"

namespace Velkgame::Sim {

using IndexedResults = std::vector<std::pair<int, PlayerResult>>;

// std::runtime_error when the file cannot be written.
void WriteResultsFile(const std::filesystem::path& file, const IndexedResults& players);
// Appends the file's players; std::runtime_error for a missing or damaged file.
void ReadResultsFile(const std::filesystem::path& file, IndexedResults& players);

}  // namespace Velkgame::Sim
