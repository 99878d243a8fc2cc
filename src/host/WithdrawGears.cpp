/*
 * Builds one withdraw table row per server entry, in the same order, copying the fields and
 * working out the gear number in a single pass.
 */
#include "WithdrawGears.h"

#include "ClientWithdrawType.h"

namespace Velkgame::Host {

std::vector<Records::WithdrawTableDataItem> BuildWithdrawRows(const std::vector<WithdrawConfDTO>& gears)
{
    std::vector<Records::WithdrawTableDataItem> rows;
    rows.reserve(gears.size());
    int previousMoney = 0;
    int gear = 0;
    for (const WithdrawConfDTO& conf : gears) {
        Records::WithdrawTableDataItem row;
        row.Id = conf.id;
        row.CashOutType = conf.cashOutType;
        row.CashOutTypeName = conf.cashOutTypeName;
        row.CashOutTypeNode = conf.cashOutTypeNode;
        // This value stays for every type but Normal, whose gear is overwritten below.
        row.Gear = conf.cashOutTypeNode;
        row.CashOutMoney = conf.cashOutMoney;
        row.CashOutMoneyDouble = conf.cashOutMoneyDouble;
        row.CashOutCoin = conf.cashOutCoin;
        row.Status = conf.status;
        row.StatusDesc = conf.statusDesc;
        if (conf.cashOutType == static_cast<int>(Records::ClientWithdrawType::Normal)) {
            // Compared only with the previous Normal gear, so other types in between do not break
            // a run, while 30, 100, 30 gives 1, 2, 3.
            if (conf.cashOutMoney != previousMoney) ++gear;
            row.Gear = gear;
            previousMoney = conf.cashOutMoney;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace Velkgame::Host
