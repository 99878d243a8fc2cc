/*
 * Gathers the shortfalls of one withdraw gear from the currency manager and the gear's bonus
 * track, then judges them by kind. CheckWithdraw fills the fields and Passes reads just those its
 * kind depends on, so a flag can be set without blocking the request. The result is a snapshot:
 * later balance changes do not reach it.
 */
#include "WithdrawCheck.h"

#include "ClientDataManager.h"
#include "TlbTrackOf.h"

namespace Velkgame::Economy {

bool WithdrawCheck::Passes() const
{
    switch (static_cast<Records::ClientWithdrawType>(cashOutType)) {
    case Records::ClientWithdrawType::Speical:
        return !gearWithdrawn && !vipAllowanceShort && !redPointShort && !drawPointShort;
    case Records::ClientWithdrawType::Normal:
        return !gearWithdrawn && !earlierGearOpen && !normalDailyLimitReached && !redPointShort && !drawPointShort;
    case Records::ClientWithdrawType::Sign:
    case Records::ClientWithdrawType::CashTask: return !gearWithdrawn && !taskCoinsShort;
    // Kinds no track owns have nothing to fall short of.
    default: return true;
    }
}

WithdrawCheck CheckWithdraw(const Records::WithdrawTableDataItem& td)
{
    ClientCurrencyManager& currency = ClientDataManager::CurrencyManager();
    const auto type = static_cast<Records::ClientWithdrawType>(td.CashOutType);
    WithdrawCheck check;
    check.cashOutType = td.CashOutType;
    if (type == Records::ClientWithdrawType::Normal) {
        const auto current = ClientDataManager::TlbDailyDrawManager().WithdrawTd();
        // With the track at gear 2, a check of gear 3 sets this and gear 2 does not; without a
        // current gear it stays false.
        check.earlierGearOpen = current && current->Gear < td.Gear;
        check.normalDailyLimitReached = currency.IsNormalWithdrawDailyLimitReached();
    }
    if (type == Records::ClientWithdrawType::Speical) {
        const auto special = ClientDataManager::TlbSpecialDrawManager().WithdrawTd();
        // The allowance is measured against the track's current gear, not against td.
        check.vipAllowanceShort = special && currency.SpecialWithdrawDailyLimit() < special->CashOutTypeNode;
    }
    // Both point flags are filled for every kind, but Passes ignores them for Sign and CashTask.
    check.redPointShort = !currency.HasRedPoint(td);
    check.drawPointShort = !currency.HasDrawPoint(td);
    if (type == Records::ClientWithdrawType::Sign || type == Records::ClientWithdrawType::CashTask) {
        VisitTlbTrack(type, [&](const auto& track) { check.taskCoins = track.TaskCondValueCurrent(); });
        check.taskCoinsShort = check.taskCoins < td.CashOutCoin;
    }
    // A kind without a track leaves the flag false.
    VisitTlbTrack(type, [&](const auto& track) { check.gearWithdrawn = track.IsGearWithdrawn(td); });
    return check;
}

}  // namespace Velkgame::Economy
