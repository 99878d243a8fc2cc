// The bonus track that owns the withdraw gears of one kind, for code that
// has a gear's CashOutType and needs its track (the local withdrawal, the
// withdraw confirmation).
#pragma once

#include "ClientDataManager.h"
#include "ClientWithdrawType.h"

namespace Velkgame::Economy {

// Runs `visit` with the track of `withdrawType`; false when no track owns
// that kind (the wheel's and the lottery's are not withdrawable).
template <class TVisit>
bool VisitTlbTrack(Records::ClientWithdrawType withdrawType, TVisit&& visit)
{
    switch (withdrawType) {
    case Records::ClientWithdrawType::Speical: visit(ClientDataManager::TlbSpecialDrawManager()); return true;
    case Records::ClientWithdrawType::Normal: visit(ClientDataManager::TlbDailyDrawManager()); return true;
    case Records::ClientWithdrawType::Sign: visit(ClientDataManager::TlbSignManager()); return true;
    case Records::ClientWithdrawType::CashTask: visit(ClientDataManager::TlbCashTaskManager()); return true;
    default: return false;
    }
}

}  // namespace Velkgame::Economy
