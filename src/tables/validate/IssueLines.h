// The lines of the validator's findings: each finding about a record (by Id
// or place) or one of its fields gets the line the record or field stands
// on in its file, so a designer goes straight to it; a repeated Id points at
// the repetition, not at the first record of that Id.
#pragma once

#include <filesystem>
#include <vector>

#include "TableError.h"

namespace Velkgame::Tables::TableCheck {

void AddLines(const std::filesystem::path& dir, std::vector<Records::TableIssue>& issues);

}  // namespace Velkgame::Tables::TableCheck
