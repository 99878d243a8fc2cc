// Whether a withdraw gear can be asked for now: the balances and limits the
// withdraw screens look at before a request, kept in one place so that the
// screens and the economy simulator decide alike. Each screen reads the
// shortfalls it tells the player about, in its own order.
#pragma once

#include "WithdrawTableDataItem.h"

namespace Velkgame::Economy {

struct WithdrawCheck {
    // The type of the gear checked.
    int cashOutType = 0;
    // A normal gear of a later money gear than the daily draw's current one.
    bool earlierGearOpen = false;
    // A special gear while today's VIP allowance is below the special
    // track's current gear.
    bool vipAllowanceShort = false;
    bool redPointShort = false;
    bool drawPointShort = false;
    // The sign or cash-task track's counter, and whether it is below the
    // gear's price.
    int taskCoins = 0;
    bool taskCoinsShort = false;
    // A normal gear while today's normal withdrawals are used up.
    bool normalDailyLimitReached = false;
    // A gear of a track that its track has passed or already withdrawn (the
    // last gear of a finished track).
    bool gearWithdrawn = false;

    // Nothing that the gear's kind needs is short: the request may be made.
    bool Passes() const;
};

// The check of `td` against the current balances and tracks.
WithdrawCheck CheckWithdraw(const Records::WithdrawTableDataItem& td);

}  // namespace Velkgame::Economy
