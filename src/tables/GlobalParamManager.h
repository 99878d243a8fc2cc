// The global parameters of "TableGlobal" as typed, read-only values, fixed
// for the life of the process. There are no defaults: a missing key, a
// repeated key or a value that does not parse (or that the game cannot run
// with, such as a zero merge interval it divides by) throws TableError from
// the first Instance() call, and every later call tries again and throws
// again, so nothing reads a half-made parameter set.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "GlobalTableDataItem.h"
#include "TableError.h"
#include "tablestore/TableDict.h"

namespace Velkgame::Tables {

class GlobalParamManager {
public:
    static constexpr std::string_view TAG = "[GlobalParamManager]";

    // Loads "TableGlobal" at once if the table store has no record 1 of it.
    static const GlobalParamManager& Instance();

    // Every problem of a set of global rows, for the table validator; `file`
    // names the table in the issues.
    static std::vector<Records::TableIssue> Check(
        const std::vector<std::shared_ptr<const Records::GlobalTableDataItem>>& rows, std::string_view file);

    // Every key the table must hold, in the order they are read.
    static std::vector<std::string_view> Keys();

    int Lucky_Wheel_Day_Free_Num() const { return _luckyWheelDayFreeNum; }
    int Lucky_Wheel_Day_Video_Num() const { return _luckyWheelDayVideoNum; }
    int Sky_Rp_Interval_S() const { return _skyRpIntervalS; }
    int Vip_Grade_Per_Video_Exp() const { return _vipGradePerVideoExp; }
    int Withdraw_Normal_Daily_Limit() const { return _withdrawNormalDailyLimit; }
    int Drawpoint_Daily_Limit() const { return _drawpointDailyLimit; }
    int Rmb_Redpoint_Exchange_Rate() const { return _rmbRedpointExchangeRate; }
    int Deposit_Video_Rate() const { return _depositVideoRate; }
    float Cat_Mouse_Per_Rp() const { return _catMousePerRp; }
    float Cat_Mouse_Num_Daily() const { return _catMouseNumDaily; }
    float Cat_Output_Interval_Sec() const { return _catOutputIntervalSec; }
    float Cat_Buy_Video_Rate() const { return _catBuyVideoRate; }
    int Cattery_Slot_Num() const { return _catterySlotNum; }
    int Automerge_Time_Sec() const { return _automergeTimeSec; }
    int Automerge_Count_Day() const { return _automergeCountDay; }
    int Multiple_Time_Sec() const { return _multipleTimeSec; }
    int Multiple_Count_Day() const { return _multipleCountDay; }
    int Wild_Num() const { return _wildNum; }
    int Wild_Interval_Num() const { return _wildIntervalNum; }
    float Wild_Reward_Rate() const { return _wildRewardRate; }
    int Lucky_Spawn_Interval_Sec() const { return _luckySpawnIntervalSec; }
    int Lucky_Stay_Interval_Sec() const { return _luckyStayIntervalSec; }
    float Lucky_Reward_Gold_Rate() const { return _luckyRewardGoldRate; }
    float Offline_Rate() const { return _offlineRate; }
    int Offline_Time_Min_Sec() const { return _offlineTimeMinSec; }
    int Offline_Time_Max_Sec() const { return _offlineTimeMaxSec; }
    int Cash_Lottery_Cat_Merge_Num() const { return _cashLotteryCatMergeNum; }
    int Lucky_Rp_Cat_Merge_Num() const { return _luckyRpCatMergeNum; }
    int Fish_Init_Num() const { return _fishInitNum; }

private:
    friend struct GlobalParamReader;
    GlobalParamManager() = default;

    int _luckyWheelDayFreeNum = 0;
    int _luckyWheelDayVideoNum = 0;
    int _skyRpIntervalS = 0;
    int _vipGradePerVideoExp = 0;
    int _withdrawNormalDailyLimit = 0;
    int _drawpointDailyLimit = 0;
    int _rmbRedpointExchangeRate = 0;
    int _depositVideoRate = 0;
    float _catMousePerRp = 0;
    float _catMouseNumDaily = 0;
    float _catOutputIntervalSec = 0;
    float _catBuyVideoRate = 0;
    int _catterySlotNum = 0;
    int _automergeTimeSec = 0;
    int _automergeCountDay = 0;
    int _multipleTimeSec = 0;
    int _multipleCountDay = 0;
    int _wildNum = 0;
    int _wildIntervalNum = 0;
    float _wildRewardRate = 0;
    int _luckySpawnIntervalSec = 0;
    int _luckyStayIntervalSec = 0;
    float _luckyRewardGoldRate = 0;
    float _offlineRate = 0;
    int _offlineTimeMinSec = 0;
    int _offlineTimeMaxSec = 0;
    int _cashLotteryCatMergeNum = 0;
    int _luckyRpCatMergeNum = 0;
    int _fishInitNum = 0;
};

}  // namespace Velkgame::Tables
