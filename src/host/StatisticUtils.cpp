/*
 * Turns each game event into an id and a JSON object, which all pass through one function that
 * logs them and hands them to the bridge. Numeric kinds are translated to Chinese labels on the
 * way, with a fallback label for unknown numbers. No state is kept here, so a report made while no
 * host is attached is logged and then dropped by the bridge.
 */
#include "StatisticUtils.h"

#include <string>

#include "SdkManager.h"
#include "log/ZLog.h"

namespace Velkgame::Host {
namespace {

using Data = nlohmann::ordered_json;

// A JSON text that is an empty object, "{}", rather than null.
Data Empty() { return Data::object(); }

// The result points at a string literal, so the view stays valid after the return.
std::string_view TaskTypeText(int taskType)
{
    switch (taskType) {
    case 1: return "每日任务";
    case 2: return "成就任务";
    default: return "其他";
    }
}

// A number outside 1 to 6 is still reported, under the fallback label, rather than dropped.
std::string_view CashOutTypeText(int cashOutType)
{
    switch (cashOutType) {
    case 1: return "专属提现";
    case 2: return "普通提现";
    case 3: return "幸运转盘";
    case 4: return "现金抽奖";
    case 5: return "签到";
    case 6: return "任务";
    default: return "未知";
    }
}

}  // namespace

std::string StatisticUtils::DataText(const nlohmann::ordered_json& data)
{
    // Writing UTF-8 unescaped is what the host's analytics expects; invalid
    // UTF-8 from a caller is replaced rather than thrown into the frame.
    return data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The data is serialized once, so the log line and the host get the same text.
void StatisticUtils::Report(std::string_view eventId, const nlohmann::ordered_json& data)
{
    const std::string text = DataText(data);
    Core::ZLog::D(TAG, "ReportUmengEvent; eventId=" + std::string(eventId) + "; data=" + text);
    SdkManager::CallAndroidStaticMethod("buriedEvent", {std::string(eventId), text});
}

// The doubled braces make an object with one member: num 3 is sent as {"num":3}.
void StatisticUtils::ReportLogin(int num) { Report(EventID::Login, {{"num", num}}); }

void StatisticUtils::ReportNewbeeRP() { Report(EventID::NewbeeRP, Empty()); }

void StatisticUtils::ReportMissionBegin(int mission) { Report(EventID::MissionBegin, {{"mission", mission}}); }

void StatisticUtils::ReportMissionFinish(int mission, int seconds)
{
    Report(EventID::MissionFinish, {{"mission", mission}, {"seconds", seconds}});
}

void StatisticUtils::ReportMissionReplace(int mission) { Report(EventID::MissionReplace, {{"mission", mission}}); }

void StatisticUtils::ReportUpgrade(std::string_view upgradeTypeName)
{
    Report(EventID::Upgrade, {{"upgradeType", std::string(upgradeTypeName)}});
}

// For type 1 and id 7 the data is {"taskType":"每日任务","taskId":7}; the type goes out as a label,
// the id as a number.
void StatisticUtils::ReportGameTask(int taskType, int taskId)
{
    Report(EventID::GameTask, {{"taskType", TaskTypeText(taskType)}, {"taskId", taskId}});
}

void StatisticUtils::ReportCashLottery() { Report(EventID::CashLottery, Empty()); }

void StatisticUtils::ReportLuckyWheel(bool isVideo)
{
    Report(EventID::LuckyWheel, {{"videoType", isVideo ? "视频" : "普通"}});
}

// The bridge calls this after its host call, and holds back an answer given inside that call, so
// the request is reported before its completion.
void StatisticUtils::ReportVideoRequest(std::string_view location)
{
    Report(EventID::VideoRequest, {{"location", std::string(location)}});
}

void StatisticUtils::ReportVideoComplete(std::string_view location)
{
    Report(EventID::VideoComplete, {{"location", std::string(location)}});
}

// Takes the number from the withdrawal's table row; the bridge skips the report when no row is
// found.
void StatisticUtils::ReportWithdraw(int cashOutType)
{
    Report(EventID::Withdraw, {{"cashOutType", CashOutTypeText(cashOutType)}});
}

}  // namespace Velkgame::Host
