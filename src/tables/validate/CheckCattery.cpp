// Cattery levels: consecutive, the accumulated fish they need rising, and
// bonuses that never fall.
#include <map>

#include "validate/CheckSequence.h"
#include "validate/Checks.h"

namespace Velkgame::Tables::TableCheck {

// Checks each row on its own first, then the levels against each other in rising Id order. The
// numbering itself is left to CheckLevelSequence.
void CheckCattery(const TableSet& set, std::vector<Records::TableIssue>& issues)
{
    if (!set.cattery.present) return;
    CheckLevelSequence(set.cattery, issues);
    std::map<int, const Records::CatteryTableDataItem*> byId;
    for (const auto& row : set.cattery.rows) {
        // The map sorts by Id whatever the table order, and for a repeated Id keeps only the first
        // row.
        byId.emplace(row.Id, &row);
        if (row.GoldPercentage < 0) Report(issues, set.cattery.file, row.Id, "GoldPercentage", "must not be negative");
        if (row.RpPercentage < 0) Report(issues, set.cattery.file, row.Id, "RpPercentage", "must not be negative");
        if (row.Condition < 0) Report(issues, set.cattery.file, row.Id, "Condition", "must not be negative");
    }
    const Records::CatteryTableDataItem* below = nullptr;
    for (const auto& [id, row] : byId) {
        // Condition must strictly rise while the two bonuses may stay level: conditions 0, 100,
        // 100 are reported at the third row, but gold bonuses 5, 5, 10 pass. The lowest level has
        // nothing to compare with.
        if (below) {
            if (row->Condition <= below->Condition) {
                Report(issues, set.cattery.file, id, "Condition", "not above level " + std::to_string(below->Id));
            }
            if (row->GoldPercentage < below->GoldPercentage) {
                Report(issues, set.cattery.file, id, "GoldPercentage", "below level " + std::to_string(below->Id));
            }
            if (row->RpPercentage < below->RpPercentage) {
                Report(issues, set.cattery.file, id, "RpPercentage", "below level " + std::to_string(below->Id));
            }
        }
        below = row;
    }
}

}  // namespace Velkgame::Tables::TableCheck
