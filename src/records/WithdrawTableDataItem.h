// One cash withdrawal gear (table "TableWithdraw", or the server's gears).
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "RecordField.h"
#include "TableDataItemBase.h"

namespace Velkgame::Records {

// A withdrawal gear is held as plain members with defaults, beside a static list that pairs each
// JSON key with the member it fills. ReadRecord walks that list and picks the conversion from the
// member's type, so a member added without an entry there keeps its default whatever the table
// says.
struct WithdrawTableDataItem : TableDataItemBase {
    static constexpr std::string_view ClassName = "Velkgame::Core::WithdrawTableDataItem";

    int CashOutType = 0;  // a ClientWithdrawType value
    std::string CashOutTypeName;
    int Gear = 0;
    int CashOutMoney = 0;
    float CashOutMoneyDouble = 0;  // yuan
    int CashOutCoin = 0;           // draw points needed
    int CashOutTypeNode = 0;       // 1-based place within its type
    int Status = 0;
    std::string StatusDesc;

    static constexpr auto Fields()
    {
        using T = WithdrawTableDataItem;
        // Id stays first: ReadRecord can name a record by Id in its issues only after that field
        // was read, and falls back to the array position before.
        return std::tuple{Field("Id", &T::Id),
                          Field("CashOutType", &T::CashOutType),
                          Field("CashOutTypeName", &T::CashOutTypeName),
                          Field("Gear", &T::Gear),
                          Field("CashOutMoney", &T::CashOutMoney),
                          Field("CashOutMoneyDouble", &T::CashOutMoneyDouble),
                          Field("CashOutCoin", &T::CashOutCoin),
                          Field("CashOutTypeNode", &T::CashOutTypeNode),
                          Field("Status", &T::Status),
                          Field("StatusDesc", &T::StatusDesc)};
    }
};

}  // namespace Velkgame::Records
