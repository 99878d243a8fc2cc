// Analytics events for the host: an event id and a small JSON object of
// data, sent through the bridge's gate as "buriedEvent". VideoLocation names
// every place that can request a reward video.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Velkgame::Host {

// A stateless set of static functions. Callers pass plain numbers and texts; building the JSON and
// choosing the labels stay inside, so the wording sent to the host is decided in one place.
class StatisticUtils {
public:
    // Prefixes the log line written for every report.
    static constexpr std::string_view TAG = "[StatisticUtils]";

    // These texts go to the host unchanged as the first argument of "buriedEvent", so editing one
    // changes the event the host receives, not just a name in the code.
    struct EventID {
        static constexpr std::string_view Login = "Login";
        static constexpr std::string_view NewbeeRP = "NewbeeRP";
        static constexpr std::string_view MissionBegin = "MissionBegin";
        static constexpr std::string_view MissionFinish = "MissionFinish";
        static constexpr std::string_view MissionReplace = "MissionReplace";
        static constexpr std::string_view Upgrade = "Upgrade";
        static constexpr std::string_view GameTask = "GameTask";
        static constexpr std::string_view CashLottery = "CashLottery";
        static constexpr std::string_view LuckyWheel = "LuckyWheel";
        static constexpr std::string_view VideoRequest = "VideoRequest";
        static constexpr std::string_view VideoComplete = "VideoComplete";
        static constexpr std::string_view Withdraw = "Withdraw";
    };

    // The chosen text is sent as the "location" member of both video events. The bridge keeps its
    // own copy from the request until the answer, so both events carry the same text. The part
    // before the first dash groups the places by kind.
    struct VideoLocation {
        static constexpr std::string_view SignTLB = "签到-限时福利页";
        static constexpr std::string_view SignUI = "签到-签到页面页";
        static constexpr std::string_view CashTaskTLB = "现金任务-限时福利页";
        static constexpr std::string_view CashTaskUI = "现金任务-现金任务页";
        // The DP entries share the prefix "提现币".
        static constexpr std::string_view DPReceiveDPButton = "提现币-主页-领提现币按钮";
        static constexpr std::string_view DPDailyTLB = "提现币-限时福利页-每日";
        static constexpr std::string_view DPSpecialTLB = "提现币-限时福利页-专属";
        static constexpr std::string_view DPWithdrawInfo = "提现币-提现页-按钮";
        // The Normal entries share the prefix "普通".
        static constexpr std::string_view NormalDeposit = "普通-储蓄";
        static constexpr std::string_view NormalUserVipBar = "普通-用户vip等级条";
        static constexpr std::string_view NormalTaskUI = "普通-游戏任务页";
        static constexpr std::string_view NormalSkyRP = "普通-天降红包";
        static constexpr std::string_view NormalLuckyWheel = "普通-幸运转盘";
        static constexpr std::string_view NormalAutoMerge = "普通-自动合成";
        static constexpr std::string_view NormalMultipleOutput = "普通-多倍收益";
        static constexpr std::string_view NormalVideoLuckyCat = "普通-招财猫";
        static constexpr std::string_view NormalSellCat = "普通-卖猫";
        static constexpr std::string_view NormalWildCat = "普通-野猫";
        static constexpr std::string_view NormalOffline = "普通-离线加倍";
        static constexpr std::string_view NormalBuyCat = "普通-买猫钱不够";
        // From here on a middle part, "红包", sets the red-packet places apart, as in "普通-红包-幸运".
        static constexpr std::string_view NormalRpLevelUp = "普通-红包-升级奖励";
        static constexpr std::string_view NormalRpLucky = "普通-红包-幸运";
        static constexpr std::string_view NormalRpGallery = "普通-红包-图鉴奖励";
        static constexpr std::string_view NormalRpSpecialCat = "普通-红包-限量猫咪";
        static constexpr std::string_view NormalTaskSubmit = "普通-红包-任务提交";
    };

    StatisticUtils() = delete;

    static void ReportLogin(int num);
    static void ReportNewbeeRP();
    static void ReportMissionBegin(int mission);
    // Both values are sent as plain numbers, the mission first.
    static void ReportMissionFinish(int mission, int seconds);
    static void ReportMissionReplace(int mission);
    // The name is sent as given, with no mapping or check, so the caller decides the text that the
    // host sees.
    static void ReportUpgrade(std::string_view upgradeTypeName);
    // taskType 1 daily, 2 achievement.
    static void ReportGameTask(int taskType, int taskId);
    static void ReportCashLottery();
    // Sends the label "视频" for true and "普通" for false, not a JSON boolean.
    static void ReportLuckyWheel(bool isVideo);
    // Reported once for each request the bridge accepts; one ignored because a video is already
    // playing leaves no event.
    static void ReportVideoRequest(std::string_view location);
    // Reported only when the host answers with success, before the awards are given. A failed
    // video, or one without a result, therefore leaves a request event with no matching
    // completion.
    static void ReportVideoComplete(std::string_view location);
    // cashOutType: a ClientWithdrawType value.
    static void ReportWithdraw(int cashOutType);

    // The JSON text a report sends: members in insertion order, non-ASCII
    // characters as themselves rather than \u escapes.
    static std::string DataText(const nlohmann::ordered_json& data);

private:
    // The one way out for all the events above: a new event needs an id and a public function that
    // calls this, and gets the logging and the UTF-8 handling with it.
    static void Report(std::string_view eventId, const nlohmann::ordered_json& data);
};

}  // namespace Velkgame::Host
