/*
 * Warns about each wheel-table row that its screen shows although its weight of 0 keeps it from
 * being drawn, quoting the text that screen displays; negative weights are left to CheckWheel.
 */
#include "validate/Checks.h"

namespace Velkgame::Tables::TableCheck {

void WarnUnwinnablePrizes(const TableSet& set, std::vector<Records::TableIssue>& warnings)
{
    for (const Records::WheelTableDataItem& row : set.wheel.rows) {
        if (row.Weight != 0) continue;
        // The lottery shows Des2, the wheel Des.
        const bool lottery = row.LotteryType == 1;
        Report(warnings, set.wheel.file, row.Id, "Weight",
               std::string("\"") + (lottery ? row.Des2 : row.Des) + "\" is shown on the " +
                   (lottery ? "cash lottery" : "lucky wheel") + " but can never be won (weight 0)");
    }
}

}  // namespace Velkgame::Tables::TableCheck
