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

class TableValidator {
public:
    static std::vector<Records::TableIssue> Validate(const std::filesystem::path& dir);
};

// The `--check-tables DIR` command: prints each finding on its own line and
// answers the exit code, 0 when the tables are clean and 1 otherwise.
int RunTableCheck(const std::filesystem::path& dir, std::ostream& out);

}  // namespace Velkgame::Tables
