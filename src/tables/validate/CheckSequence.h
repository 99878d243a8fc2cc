// Tables whose rows are levels reached one after the other (cattery, VIP):
// the next level is the row with Id + 1, so Ids must run 1, 2, 3... and each
// row's Level must show its Id.
#pragma once

#include <set>
#include <string>

#include "validate/TableSet.h"

namespace Velkgame::Tables::TableCheck {

template <typename T>
void CheckLevelSequence(const LoadedTable<T>& table, std::vector<Records::TableIssue>& issues)
{
    std::set<int> ids;
    for (const T& row : table.rows) {
        ids.insert(row.Id);
        if (row.Level != row.Id) Report(issues, table.file, row.Id, "Level", "must equal the Id");
    }
    int expected = 1;
    for (int id : ids) {
        if (id != expected) {
            Report(issues, table.file, id, "Id",
                   "levels must run 1, 2, 3...; level " + std::to_string(expected) +
                       " is missing, so this one is never reached");
            return;
        }
        ++expected;
    }
    if (ids.empty()) Report(issues, table.file, std::nullopt, "", "no levels");
}

}  // namespace Velkgame::Tables::TableCheck
