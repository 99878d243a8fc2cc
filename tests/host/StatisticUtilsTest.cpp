// Analytics reports: the event id and JSON text each sends through the
// gate, and the location texts of the reward videos.
#include <functional>

#include "HostFixture.h"
#include "StatisticUtils.h"

using namespace Velkgame::Host;

namespace {

using StatisticUtilsTest = HostTest::HostFixture;

// The data keeps the order in which each report writes its fields: taskType stands before taskId,
// which an object with sorted keys would turn round.
TEST_F(StatisticUtilsTest, EachReportSendsItsIdAndDataInTableOrderWithTextsUnescaped)
{
    // Two rows pin the fallbacks: task type 0 becomes "其他" and withdraw type 0 becomes "未知", so a
    // number without a text of its own still sends a readable report.
    const struct {
        std::function<void()> report;
        // The recorded line puts the JSON between quotes without escaping it, so the quotes inside
        // stand bare and the line as a whole is not JSON. In the raw strings the first closing
        // bracket belongs to the call and the second ends the literal.
        std::string call;
    } cases[] = {
        {[] { StatisticUtils::ReportLogin(3); }, R"(call buriedEvent("Login", "{"num":3}"))"},
        {[] { StatisticUtils::ReportNewbeeRP(); }, R"(call buriedEvent("NewbeeRP", "{}"))"},
        {[] { StatisticUtils::ReportCashLottery(); }, R"(call buriedEvent("CashLottery", "{}"))"},
        {[] { StatisticUtils::ReportMissionBegin(4); }, R"(call buriedEvent("MissionBegin", "{"mission":4}"))"},
        {[] { StatisticUtils::ReportMissionFinish(4, 90); },
         R"(call buriedEvent("MissionFinish", "{"mission":4,"seconds":90}"))"},
        {[] { StatisticUtils::ReportMissionReplace(5); }, R"(call buriedEvent("MissionReplace", "{"mission":5}"))"},
        {[] { StatisticUtils::ReportUpgrade("猫舍"); }, R"(call buriedEvent("Upgrade", "{"upgradeType":"猫舍"}"))"},
        {[] { StatisticUtils::ReportGameTask(1, 1001); },
         R"(call buriedEvent("GameTask", "{"taskType":"每日任务","taskId":1001}"))"},
        {[] { StatisticUtils::ReportGameTask(2, 7); },
         R"(call buriedEvent("GameTask", "{"taskType":"成就任务","taskId":7}"))"},
        {[] { StatisticUtils::ReportGameTask(0, 7); },
         R"(call buriedEvent("GameTask", "{"taskType":"其他","taskId":7}"))"},
        {[] { StatisticUtils::ReportLuckyWheel(true); }, R"(call buriedEvent("LuckyWheel", "{"videoType":"视频"}"))"},
        {[] { StatisticUtils::ReportLuckyWheel(false); }, R"(call buriedEvent("LuckyWheel", "{"videoType":"普通"}"))"},
        {[] { StatisticUtils::ReportVideoRequest(StatisticUtils::VideoLocation::NormalOffline); },
         R"(call buriedEvent("VideoRequest", "{"location":"普通-离线加倍"}"))"},
        {[] { StatisticUtils::ReportVideoComplete(StatisticUtils::VideoLocation::SignUI); },
         R"(call buriedEvent("VideoComplete", "{"location":"签到-签到页面页"}"))"},
        {[] { StatisticUtils::ReportWithdraw(1); }, R"(call buriedEvent("Withdraw", "{"cashOutType":"专属提现"}"))"},
        {[] { StatisticUtils::ReportWithdraw(2); }, R"(call buriedEvent("Withdraw", "{"cashOutType":"普通提现"}"))"},
        {[] { StatisticUtils::ReportWithdraw(3); }, R"(call buriedEvent("Withdraw", "{"cashOutType":"幸运转盘"}"))"},
        {[] { StatisticUtils::ReportWithdraw(4); }, R"(call buriedEvent("Withdraw", "{"cashOutType":"现金抽奖"}"))"},
        {[] { StatisticUtils::ReportWithdraw(5); }, R"(call buriedEvent("Withdraw", "{"cashOutType":"签到"}"))"},
        {[] { StatisticUtils::ReportWithdraw(6); }, R"(call buriedEvent("Withdraw", "{"cashOutType":"任务"}"))"},
        {[] { StatisticUtils::ReportWithdraw(0); }, R"(call buriedEvent("Withdraw", "{"cashOutType":"未知"}"))"},
    };
    for (const auto& c : cases) {
        _host.calls.clear();
        c.report();
        // A report makes exactly one host call. Stopping here on any other count also keeps
        // calls[0] below from reading an empty list.
        ASSERT_EQ(_host.calls.size(), 1u) << c.call;
        EXPECT_EQ(_host.calls[0], c.call);
    }
}

// The log and the host call are two outputs of one report; the same arguments stand in the table
// above, so the two texts can be compared. In the log the data follows "data=" without quotes
// around it.
TEST_F(StatisticUtilsTest, TheLogLineCarriesTheIdAndTheSameText)
{
    StatisticUtils::ReportGameTask(1, 1001);
    EXPECT_TRUE(_log->Contains(
        R"(ZZ[StatisticUtils]: ReportUmengEvent; eventId=GameTask; data={"taskType":"每日任务","taskId":1001})"));
}

TEST_F(StatisticUtilsTest, AnInvalidUtf8TextIsSentRepairedInsteadOfThrowing)
{
    // The byte 0xFF cannot occur in UTF-8, so a strict JSON writer would refuse this text.
    StatisticUtils::ReportUpgrade("bad\xff");
    ASSERT_EQ(_host.calls.size(), 1u);
    // The bad byte is replaced by U+FFFD, whose UTF-8 bytes are EF BF BD, and "bad" before it is
    // kept. An ordinary literal is used because a raw string would not turn the \x escapes into
    // bytes.
    EXPECT_EQ(_host.calls[0], "call buriedEvent(\"Upgrade\", \"{\"upgradeType\":\"bad\xEF\xBF\xBD\"}\")");
}

TEST_F(StatisticUtilsTest, VideoLocationTexts)
{
    using L = StatisticUtils::VideoLocation;
    // These texts go out as the "location" value of the video reports, so changing one changes the
    // data that is collected. The part before the first hyphen follows the name's prefix: Sign
    // gives "签到", CashTask "现金任务", DP "提现币" and Normal "普通".
    const std::pair<std::string_view, std::string_view> texts[] = {
        {L::SignTLB, "签到-限时福利页"},
        {L::SignUI, "签到-签到页面页"},
        {L::CashTaskTLB, "现金任务-限时福利页"},
        {L::CashTaskUI, "现金任务-现金任务页"},
        {L::DPReceiveDPButton, "提现币-主页-领提现币按钮"},
        {L::DPDailyTLB, "提现币-限时福利页-每日"},
        {L::DPSpecialTLB, "提现币-限时福利页-专属"},
        {L::DPWithdrawInfo, "提现币-提现页-按钮"},
        {L::NormalDeposit, "普通-储蓄"},
        {L::NormalUserVipBar, "普通-用户vip等级条"},
        {L::NormalTaskUI, "普通-游戏任务页"},
        {L::NormalSkyRP, "普通-天降红包"},
        {L::NormalLuckyWheel, "普通-幸运转盘"},
        {L::NormalAutoMerge, "普通-自动合成"},
        {L::NormalMultipleOutput, "普通-多倍收益"},
        {L::NormalVideoLuckyCat, "普通-招财猫"},
        {L::NormalSellCat, "普通-卖猫"},
        {L::NormalWildCat, "普通-野猫"},
        {L::NormalOffline, "普通-离线加倍"},
        {L::NormalBuyCat, "普通-买猫钱不够"},
        {L::NormalRpLevelUp, "普通-红包-升级奖励"},
        {L::NormalRpLucky, "普通-红包-幸运"},
        {L::NormalRpGallery, "普通-红包-图鉴奖励"},
        {L::NormalRpSpecialCat, "普通-红包-限量猫咪"},
        {L::NormalTaskSubmit, "普通-红包-任务提交"},
    };
    // The views are compared byte by byte, so a different hyphen or a stray space fails as surely
    // as a wrong word.
    for (const auto& [location, text] : texts) EXPECT_EQ(location, text);
}

}  // namespace
