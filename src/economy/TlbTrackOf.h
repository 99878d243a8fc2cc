// The bonus track that owns the withdraw gears of one kind, for code that
// has a gear's CashOutType and needs its track (the local withdrawal, the
// withdraw confirmation).
#pragma once

#include "ClientDataManager.h"
#include "ClientWithdrawType.h"

namespace Velkgame::Core {

// Runs `visit` with the track of `withdrawType`; false when no track owns
// that kind (the wheel's and the lottery's are not withdrawable).
template <class TVisit>
bool VisitTlbTrack(ClientWithdrawType withdrawType, TVisit&& visit)
{
    switch (withdrawType) {
    case ClientWithdrawType::Speical: visit(ClientDataManager::TlbSpecialDrawManager()); return true;
    case ClientWithdrawType::Normal: visit(ClientDataManager::TlbDailyDrawManager()); return true;
    case ClientWithdrawType::Sign: visit(ClientDataManager::TlbSignManager()); return true;
    case ClientWithdrawType::CashTask: visit(ClientDataManager::TlbCashTaskManager()); return true;
    default: return false;
    }
}

}  // namespace Velkgame::Core
