// Two simulation outputs side by side (a run before and after a table
// change, or a run against a saved baseline): compare.md holds every table
// of both summaries with each figure as "before → after (difference)" and
// its direction, and the final row of each profile's CSV the same way; the
// plots overlay both runs' median curves.
#pragma once

#include <filesystem>
#include <ostream>

namespace Velkgame::Sim {

// The `--compare A B --out DIR` command: 0 done; 2 when A or B is not a
// simulation's output (nothing written); 1 when DIR cannot be written.
int RunCompare(const std::filesystem::path& before, const std::filesystem::path& after,
               const std::filesystem::path& outDir, std::ostream& out, std::ostream& err);

}  // namespace Velkgame::Sim
