// The server's withdraw gears turned into withdraw table rows: the fields
// copied, and the normal gears numbered by amount in list order so that
// equal neighbouring amounts share a gear number (30, 30, 100 give 1, 1, 2).
#pragma once

#include <vector>

#include "AccountRecords.h"
#include "WithdrawTableDataItem.h"

namespace Velkgame::Host {

std::vector<Records::WithdrawTableDataItem> BuildWithdrawRows(const std::vector<WithdrawConfDTO>& gears);

}  // namespace Velkgame::Host
