// The balancing-table validator: reads the eleven tables of a folder and
// reports every problem as a finding that names the file, the record Id and
// the field. Checks: JSON shape and field types, unknown keys, unique Ids,
// every cross-reference between tables, the global parameters, and the
// plausibility of the economy (prices and production rising with level).
#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

#include "TableError.h"

namespace Velkgame::Tables {

struct TableCheckResult {
    std::vector<Records::TableIssue> findings;
    // Shown, but the tables are usable.
    std::vector<Records::TableIssue> warnings;
    int files = 0;  // the tables found
    std::size_t rows = 0;
};

class TableValidator {
public:
    // The findings carry the line of their record or field.
    static std::vector<Records::TableIssue> Validate(const std::filesystem::path& dir);
    static TableCheckResult Check(const std::filesystem::path& dir);
};

// The `--check-tables DIR` command: prints each finding on its own line,
// then each warning ("warning: ..."), then "tables OK: N files, M rows" when
// nothing is broken; answers the exit code, 0 when the tables are clean
// (warnings or not) and 1 otherwise.
// `moreWarnings` come from checks above this layer (the simulator's deep check).
int RunTableCheck(const std::filesystem::path& dir, std::ostream& out,
                  const std::vector<Records::TableIssue>& moreWarnings = {});

}  // namespace Velkgame::Tables
