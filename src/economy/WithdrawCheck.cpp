#include "WithdrawCheck.h"

#include "ClientDataManager.h"
#include "TlbTrackOf.h"

namespace Velkgame::Core {

bool WithdrawCheck::Passes() const
{
    switch (static_cast<ClientWithdrawType>(cashOutType)) {
    case ClientWithdrawType::Speical: return !vipAllowanceShort && !redPointShort && !drawPointShort;
    case ClientWithdrawType::Normal: return !earlierGearOpen && !redPointShort && !drawPointShort;
    case ClientWithdrawType::Sign:
    case ClientWithdrawType::CashTask: return !taskCoinsShort;
    // Kinds no track owns have nothing to fall short of.
    default: return true;
    }
}

WithdrawCheck CheckWithdraw(const WithdrawTableDataItem& td)
{
    ClientCurrencyManager& currency = ClientDataManager::CurrencyManager();
    const auto type = static_cast<ClientWithdrawType>(td.CashOutType);
    WithdrawCheck check;
    check.cashOutType = td.CashOutType;
    if (type == ClientWithdrawType::Normal) {
        const auto current = ClientDataManager::TlbDailyDrawManager().WithdrawTd();
        check.earlierGearOpen = current && current->Gear < td.Gear;
    }
    if (type == ClientWithdrawType::Speical) {
        const auto special = ClientDataManager::TlbSpecialDrawManager().WithdrawTd();
        check.vipAllowanceShort = special && currency.SpecialWithdrawDailyLimit() < special->CashOutTypeNode;
    }
    check.redPointShort = !currency.HasRedPoint(td);
    check.drawPointShort = !currency.HasDrawPoint(td);
    if (type == ClientWithdrawType::Sign || type == ClientWithdrawType::CashTask) {
        VisitTlbTrack(type, [&](const auto& track) { check.taskCoins = track.TaskCondValueCurrent(); });
        check.taskCoinsShort = check.taskCoins < td.CashOutCoin;
    }
    return check;
}

}  // namespace Velkgame::Core
