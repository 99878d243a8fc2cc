#include "WheelRows.h"

#include "pool/Extensions.h"
#include "tablestore/TableManager.h"

namespace Velkgame::Core {

WheelRows::List WheelRows::OfType(int lotteryType)
{
    List rows;
    if (!TableManager::HasTable<WheelTableDataItem>()) return rows;
    for (const Row& row : TableManager::GetTableDict<WheelTableDataItem>()) {
        if (row->LotteryType == lotteryType) rows.push_back(row);
    }
    return rows;
}

WheelRows::Row WheelRows::Roll(const List& rows)
{
    return Extensions::RandomItemByWeight(rows, [](const Row& row) { return row->Weight; });
}

}  // namespace Velkgame::Core
