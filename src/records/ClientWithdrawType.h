// The kinds of withdraw gear (a WithdrawTableDataItem's CashOutType) and the
// server's states of a gear (its Status). Plain values beside the gear's
// record, so the host bridge and the economy read them alike.
#pragma once

namespace Velkgame::Records {

enum class ClientWithdrawType : int {
    None = 0,
    Speical = 1,
    Normal = 2,
    LuckyWheel = 3,
    CashLottery = 4,
    Sign = 5,
    CashTask = 6,
};

// A gear whose Status is Todo has not been withdrawn yet.
enum class ServerWithdrawStatus : int {
    Todo = 1,
    Doing = 2,
    Done = 3,
    Fail = 4,
};

}  // namespace Velkgame::Records
