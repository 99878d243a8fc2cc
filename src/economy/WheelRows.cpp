/*
 * Copies the matching rows of the wheel table as shared pointers, so a list shares the row
 * objects, and rolls over whatever list the caller passes in.
 */
#include "WheelRows.h"

#include "pool/Extensions.h"
#include "tablestore/TableManager.h"

namespace Velkgame::Economy {

WheelRows::List WheelRows::OfType(int lotteryType)
{
    List rows;
    // An unloaded table gives an empty list before GetTableDict is called.
    if (!Core::TableManager::HasTable<Records::WheelTableDataItem>()) return rows;
    for (const Row& row : Core::TableManager::GetTableDict<Records::WheelTableDataItem>()) {
        if (row->LotteryType == lotteryType) rows.push_back(row);
    }
    return rows;
}

WheelRows::Row WheelRows::Roll(const List& rows)
{
    return Core::Extensions::RandomItemByWeight(rows, [](const Row& row) { return row->Weight; });
}

}  // namespace Velkgame::Economy
