// The kinds, conditions and states of game tasks (also used by the
// time-limited bonus tracks), and the value ranges that decide how a
// condition is counted.
#pragma once

namespace Velkgame::Economy {

enum class TaskMainTypeEnum : int {
    None = 0,
    Game_Daily = 1,
    Game_Achievement = 2,
    TLB_Sign = 3,
    TLB_DailyWithdraw = 4,
    TLB_Cash = 5,
    TLB_SpeicalWithdraw = 6,
};

enum class TaskStateEnum : int {
    Todo = 0,  // waits for its pre-task
    Doing = 1,
    Wait = 2,  // target reached, waiting to be submitted
    Done = 3,  // submitted
};

enum class TaskCondTypeEnum : int {
    None = 0,
    D_Login = 1001,
    D_LuckyRP = 1002,
    D_VideoNum = 1003,
    D_BuyCat = 1004,
    D_MergeCat = 1005,
    D_SellCat = 1006,
    D_WildCat = 1007,
    D_AutoMerge = 1008,
    D_LuckyCat = 1009,
    D_MultiplyOutput = 1010,
    D_LuckyWheel = 1011,
    D_CashLottery = 1012,
    L_BuyCat = 2001,
    L_MergeCat = 2002,
    L_SellCat = 2003,
    L_WildCat = 2004,
    L_AutoMerge = 2005,
    L_LuckyCat = 2006,
    L_MultipleOutput = 2007,
    L_LuckyWheel = 2008,
    L_CashLottery = 2009,
    L_VideoNum = 2010,
    L_T_CatteryLevel = 3001,
    L_T_CatLevel = 3002,
};

// Daily conditions: 1000 to 1999.
constexpr bool IsTaskCondTypeDaily(int condType) { return condType >= 1000 && condType < 2000; }

// Reference conditions copy a live game value: 3000 to 3999.
constexpr bool IsTaskCondTypeReference(int condType) { return condType >= 3000 && condType < 4000; }

// Every other condition adds the reported value.
constexpr bool IsTaskCondTypeAccumulative(int condType) { return !IsTaskCondTypeReference(condType); }

}  // namespace Velkgame::Economy
