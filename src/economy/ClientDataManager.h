// The holder of the twelve client data managers of the reward economy. They
// are made on first use, in a fixed order, and kept for the process (a
// later log-in reuses them); InitData() loads their records after login and
// Exit() drops them on log-out, both in the same fixed order.
#pragma once

#include <string_view>

#include "ClientCurrencyManager.h"
#include "ClientDailyAwardRPManager.h"
#include "ClientDailyCashLotteryManager.h"
#include "ClientDailyLuckyWheelManager.h"
#include "ClientDividendManager.h"
#include "ClientLuckyRpManager.h"
#include "ClientNewbeeRPManager.h"
#include "ClientTlbManagers.h"

namespace Velkgame::Economy {

class ClientDataManager {
public:
    static constexpr std::string_view TAG = "ZZ[ClientDataManager]";

    ClientDataManager() = delete;

    static ClientCurrencyManager& CurrencyManager();
    static ClientLuckyRpManager& LuckyRpManager();
    static ClientNewbeeRPManager& NewbeeRPManager();
    static ClientDailyCashLotteryManager& DailyCashLotteryManager();
    static ClientDailyLuckyWheelManager& DailyLuckyWheelManager();
    static ClientDailyReceiveRPManager& DailyReceiveRPManager();
    static ClientDailySkyRPManager& DailySkyRPManager();
    static ClientDividendManager& DividendManager();
    static ClientTlbCashTaskManager& TlbCashTaskManager();
    static ClientTlbDailyDrawManager& TlbDailyDrawManager();
    static ClientTlbSignManager& TlbSignManager();
    static ClientTlbSpecialDrawManager& TlbSpecialDrawManager();

    // Init() of every manager; the currency comes first because the draw
    // tracks read its balance when they start.
    static void InitData();
    // Exit() of every manager, in the order of InitData(). Nothing is saved.
    static void Exit();
    // SaveLocally() of every loaded manager (before the user id changes).
    static void SaveAll();
    // Whether one of the managers stores its record under `key`.
    static bool Holds(std::string_view key);
    // The daily check of every loaded manager that has one; each reset saves
    // as its manager's own check does (a reset left unsaved is done again,
    // alike, at the next load).
    static void CheckDailyChanges();
};

}  // namespace Velkgame::Economy
