// The storage key of every per-user record, one constant per record.
#pragma once

#include <string_view>

namespace Velkgame::Core {

// Holds the fixed strings that tell one kind of record from another. The values are all distinct
// and must stay so, since two records sharing a key could not be told apart. They carry no user id
// themselves. A changed value names a different record, so data stored under the old string would
// no longer be found by the new one.
struct LocalStorageKeys {
    // The one key whose value cannot be read off its constant; the others are the constant's name
    // without the StoKey ending.
    static constexpr std::string_view TimerPrefKey = "TimerStorageData";
    static constexpr std::string_view SettingStoKey = "Setting";
    static constexpr std::string_view GoldStoKey = "Gold";
    static constexpr std::string_view CatStoKey = "Cat";
    static constexpr std::string_view TaskStoKey = "Task";
    static constexpr std::string_view FakeRankStoKey = "FakeRank";
    static constexpr std::string_view PlayFeelStoKey = "PlayFeel";
    static constexpr std::string_view ClientCurrencyStoKey = "ClientCurrency";
    static constexpr std::string_view ClientMissionRPStoKey = "ClientMissionRP";
    static constexpr std::string_view ClientNewbeeRPStoKey = "ClientNewbeeRP";
    static constexpr std::string_view ClientDailyLuckyWheelStoKey = "ClientDailyLuckyWheel";
    static constexpr std::string_view ClientDailyCashLotteryStoKey = "ClientDailyCashLottery";
    static constexpr std::string_view ClientDailyReceiveRPStoKey = "ClientDailyReceiveRP";
    static constexpr std::string_view ClientDailySkyRPStoKey = "ClientDailySkyRP";
    static constexpr std::string_view ClientDividendStoKey = "ClientDividend";
    static constexpr std::string_view ClientTlbCashTaskStoKey = "ClientTlbCashTask";
    static constexpr std::string_view ClientTlbDailyDrawStoKey = "ClientTlbDailyDraw";
    static constexpr std::string_view ClientTlbSignStoKey = "ClientTlbSign";
    static constexpr std::string_view ClientTlbSpecialDrawStoKey = "ClientTlbSpecialDraw";
    static constexpr std::string_view LocalWithdrawHistoryStoKey = "LocalWithdrawHistory";
};

}  // namespace Velkgame::Core
