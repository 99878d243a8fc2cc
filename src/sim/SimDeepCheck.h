// The table check's deep part (`--check-tables DIR --deep`): a quick
// built-in run of one active player (six 20-minute sessions a day, 80 % of
// the videos watched) on the tables for a month, and a warning for every
// normal cat level it does not reach and every gear of the bonus tracks it
// does not withdraw.
// Not faults: what a designer would want to know before shipping.
#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

#include "TableError.h"

namespace Velkgame::Sim {

// The warnings of `days` days on the tables of `dir`, which must be usable.
std::vector<Records::TableIssue> UnreachedInARun(const std::filesystem::path& dir, int days);

// The `--check-tables DIR --deep` command: the table check with these
// warnings when the tables have no findings; the table check's exit codes.
int RunDeepTableCheck(const std::filesystem::path& dir, std::ostream& out);

}  // namespace Velkgame::Sim
