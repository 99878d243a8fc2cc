/*
 * Owns the reward managers as members of one lazily built object and runs the shared steps, such
 * as loading, saving, the daily check and dropping, over them through their common interface. The
 * accessors hand out references into that object, and the first of them to be called builds it.
 * Init and Exit leave the objects in place, so a reference stays good across log-ins.
 */
#include "ClientDataManager.h"

#include <algorithm>
#include <array>
#include <memory>

#include "StaticState.h"
#include "log/ZLog.h"

namespace Velkgame::Economy {
namespace {

// Members are constructed in declaration order: the creation order.
struct Managers {
    // This order differs from InitOrder, where the lucky wheel precedes the cash lottery and the
    // special draw precedes the sign-in. A new manager needs an entry in both places, or it is
    // built but not loaded, saved or checked.
    ClientCurrencyManager currency;
    ClientLuckyRpManager luckyRp;
    ClientNewbeeRPManager newbeeRp;
    ClientDailyCashLotteryManager cashLottery;
    ClientDailyLuckyWheelManager luckyWheel;
    ClientDailyReceiveRPManager receiveRp;
    ClientDailySkyRPManager skyRp;
    ClientDividendManager dividend;
    ClientTlbCashTaskManager tlbCashTask;
    ClientTlbDailyDrawManager tlbDailyDraw;
    ClientTlbSignManager tlbSign;
    ClientTlbSpecialDrawManager tlbSpecialDraw;

    // The order of InitData() and Exit().
    std::array<IClientDataManager*, 12> InitOrder()
    {
        // The pointers lead to members of this object, so they are valid just as long as it lives.
        return {&currency, &luckyRp,  &newbeeRp,    &luckyWheel,   &cashLottery,    &receiveRp,
                &skyRp,    &dividend, &tlbCashTask, &tlbDailyDraw, &tlbSpecialDraw, &tlbSign};
    }
};

Managers& All()
{
    static std::unique_ptr<Managers> s_managers;
    if (!s_managers) {
        s_managers = std::make_unique<Managers>();
        // The game keeps them for the process; tests start from new ones.
        [[maybe_unused]] static const bool registered =
            (Engine::StaticState::Register([] { s_managers.reset(); }), true);
    }
    return *s_managers;
}

}  // namespace

ClientCurrencyManager& ClientDataManager::CurrencyManager() { return All().currency; }
ClientLuckyRpManager& ClientDataManager::LuckyRpManager() { return All().luckyRp; }
ClientNewbeeRPManager& ClientDataManager::NewbeeRPManager() { return All().newbeeRp; }
ClientDailyCashLotteryManager& ClientDataManager::DailyCashLotteryManager() { return All().cashLottery; }
ClientDailyLuckyWheelManager& ClientDataManager::DailyLuckyWheelManager() { return All().luckyWheel; }
ClientDailyReceiveRPManager& ClientDataManager::DailyReceiveRPManager() { return All().receiveRp; }
ClientDailySkyRPManager& ClientDataManager::DailySkyRPManager() { return All().skyRp; }
ClientDividendManager& ClientDataManager::DividendManager() { return All().dividend; }
ClientTlbCashTaskManager& ClientDataManager::TlbCashTaskManager() { return All().tlbCashTask; }
ClientTlbDailyDrawManager& ClientDataManager::TlbDailyDrawManager() { return All().tlbDailyDraw; }
ClientTlbSignManager& ClientDataManager::TlbSignManager() { return All().tlbSign; }
ClientTlbSpecialDrawManager& ClientDataManager::TlbSpecialDrawManager() { return All().tlbSpecialDraw; }

void ClientDataManager::InitData()
{
    Core::ZLog::D(TAG, "InitData");
    for (IClientDataManager* manager : All().InitOrder()) manager->Init();
}

void ClientDataManager::SaveAll()
{
    for (IClientDataManager* manager : All().InitOrder()) {
        // The dividend record is never stored; every load starts it afresh.
        if (manager->IsLoaded() && manager != &All().dividend) manager->SaveLocally();
    }
}

bool ClientDataManager::Holds(std::string_view key)
{
    // InitOrder returns a temporary array; binding it to a const reference keeps it alive for both
    // iterators.
    const auto& managers = All().InitOrder();
    return std::any_of(managers.begin(), managers.end(),
                       [key](const IClientDataManager* manager) { return manager->StoKey() == key; });
}

void ClientDataManager::CheckDailyChanges()
{
    for (IClientDataManager* manager : All().InitOrder()) {
        // The two interfaces are unrelated, so a dynamic_cast has to cross from one to the other.
        // It gives null for a manager without a daily reset, such as the cash lottery.
        auto* daily = dynamic_cast<IDailyCheck*>(manager);
        if (!daily || !manager->IsLoaded()) continue;
        daily->LocalCheckDailyChange();
    }
}

void ClientDataManager::Exit()
{
    for (IClientDataManager* manager : All().InitOrder()) manager->Exit();
}

}  // namespace Velkgame::Economy
