#include "LocalHost.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "Backend.h"
#include "BridgeEconomy.h"
#include "BridgeRecords.h"
#include "GameLoop.h"
#include "HostScreens.h"
#include "LocalWithdrawHistory.h"
#include "SdkManager.h"
#include "StatisticUtils.h"
#include "Strings.h"
#include "UserManager.h"
#include "WithdrawTableDataItem.h"
#include "format/MoneyText.h"
#include "format/NumberFormat.h"
#include "log/ZLog.h"
#include "storage/StorageManager.h"
#include "tablestore/TableManager.h"
#include "timer/TimerManager.h"

namespace Velkgame::Flow {
namespace {

using VideoType = Host::SdkManager::AndroidVideoType;

// The bridge's tag: players and operators read these lines as the bridge's own.
constexpr std::string_view TAG = Host::SdkManager::TAG;

std::optional<int> IntArg(std::string_view methodName, const Host::HostArgs& args)
{
    if (!args.empty()) {
        if (const int* value = std::get_if<int>(&args[0])) return *value;
    }
    Core::ZLog::E("[LocalHost]", std::string(methodName) + " without its number argument; no answer");
    return std::nullopt;
}

// A local completion: the operator's line says it was simulated, the
// player's tip says what it granted (the offline edition pretends nothing).
void Announce(std::string_view logLine, const std::string& tip)
{
    Core::ZLog::D(TAG, logLine);
    Host::HostScreens::TipMessage(tip);
}

// The grant of the video's kind and its tip, after the completion.
void GrantVideo(VideoType type)
{
    switch (type) {
    case VideoType::DrawPoint:
        Economy::BridgeEconomy::LocalDrawPointVideoFinished();
        Announce("假装看完<b>提现币</b>视频", Engine::Strings::Get("local.video_draw_point"));
        break;
    case VideoType::Sign:
        Economy::BridgeEconomy::SignVideoStep();
        Announce("假装看完<b>签到</b>视频", Engine::Strings::Get("local.video_sign"));
        break;
    case VideoType::CashTask:
        Economy::BridgeEconomy::CashTaskVideoStep();
        Announce("假装看完<b>现金任务</b>视频", Engine::Strings::Get("local.video_cash_task"));
        break;
    default: Host::HostScreens::TipMessage(Engine::Strings::Get("local.video_reward")); break;
    }
}

// A watched video, simulated: the completion first (so the caller's success
// callback runs), then the grant of the video's kind. This is the request's
// answer; a host message for it later is a repeat.
void AnswerVideo(VideoType type)
{
    // The video's reward and its kind's grant are one write.
    Core::StorageManager::WriteBatch batch;
    Host::SdkManager::TakeAwaitedVideoAnswer();
    Host::SdkManager::SetIsVideoPlaying(false);
    Host::HostScreens::HideLoadingMask();
    Host::SdkManager::OnShowAdReward(Host::HostCodeSuccess, nullptr);
    GrantVideo(type);
}

// LocalRequestWithdraw: the spending a host's accepted withdrawal also
// takes (BridgeEconomy::SpendWithdrawal) and the local history, all or none
// on disk.
void Withdraw(int withdrawId)
{
    Core::ZLog::D(TAG, "LocalRequestWithdraw");
    std::shared_ptr<const Records::WithdrawTableDataItem> td =
        Core::TableManager::GetTableItem<Records::WithdrawTableDataItem>(withdrawId);
    if (!td) {
        Core::ZLog::E(TAG, "[RequestWithdraw] td==null");
        return;
    }
    {
        Core::StorageManager::WriteBatch batch;
        // A gear is paid once: a repeated request for a gear already
        // withdrawn, or one the balances no longer cover, changes nothing.
        const bool spent = Economy::BridgeEconomy::SpendWithdrawal(*td);
        Host::SdkManager::SetWaitingWithdrawId(0);
        if (!spent) return;
        Host::StatisticUtils::ReportWithdraw(td->CashOutType);
        Host::LocalWithdrawHistory::Append(*td);
        // Undone when it did not reach the disk: not announced as done.
        if (!batch.Commit()) return;
    }
    const std::string amount = Core::NumberFormat::General(td->CashOutMoneyDouble, 7);
    Announce("假装提现成功；金额" + amount,
             Engine::Strings::Format("local.withdraw_recorded",
                                     {Core::MoneyText::Yuan(td->CashOutMoneyDouble, amount)}));
}

// A tap's length: felt, not heard.
constexpr int VibrateMs = 40;

using Answering = void (*)(std::string_view methodName, const Host::HostArgs& args);

struct Route {
    std::string_view methodName;
    Answering answer;
};

// Each answer goes through SdkManager::Answer, as a host's message would
// come: after the asking operation's own steps.
constexpr std::array<Route, 10> Routes{{
    {"init",
     [](std::string_view, const Host::HostArgs&) { Host::SdkManager::Answer(&Host::SdkManager::CompleteInit); }},
    {"login",
     [](std::string_view, const Host::HostArgs&) { Host::SdkManager::Answer(&Host::SdkManager::CompleteLogin); }},
    {"bindWeChat",
     [](std::string_view, const Host::HostArgs&) {
         Host::SdkManager::Answer(&Host::SdkManager::CompleteBindWeChatLocally);
     }},
    {"showProtocol",
     [](std::string_view, const Host::HostArgs&) {
         Host::SdkManager::Answer([] { Host::HostScreens::OpenAgreement(1); });
     }},
    {"showPrivacy",
     [](std::string_view, const Host::HostArgs&) {
         Host::SdkManager::Answer([] { Host::HostScreens::OpenAgreement(2); });
     }},
    {"showAdReward",
     [](std::string_view methodName, const Host::HostArgs& args) {
         if (const std::optional<int> type = IntArg(methodName, args)) {
             Host::SdkManager::Answer([type = static_cast<VideoType>(*type)] { AnswerVideo(type); });
         }
     }},
    {"showAdNativeBanner",
     [](std::string_view, const Host::HostArgs&) {
         Core::TimerManager::AddTimeout([] { Host::SdkManager::CompleteShowAdNativeBanner(Host::HostCodeSuccess); },
                                        0.5f, Core::TimerTickType::GameTick);
     }},
    {"applyCashOut",
     [](std::string_view methodName, const Host::HostArgs& args) {
         if (const std::optional<int> id = IntArg(methodName, args)) {
             Host::SdkManager::Answer([id = *id] { Withdraw(id); });
         }
     }},
    // The device vibrates where it can; the desktop logs it.
    {"vibrate",
     [](std::string_view, const Host::HostArgs&) {
         if (Engine::Backend* backend = Engine::GameLoop::Instance().GetBackend()) backend->Vibrate(VibrateMs);
     }},
    // No server keeps a local player's requests: the device's own record
    // answers, as the host's list would (the bridge's "may have changed"
    // flag stays, as in local mode).
    {"cashOutRecordList",
     [](std::string_view, const Host::HostArgs&) {
         Host::SdkManager::Answer([] { Host::UserManager::InitHistoryInfo(Host::LocalWithdrawHistory::Load()); });
     }},
}};

}  // namespace

LocalHost& LocalHost::Instance()
{
    static LocalHost s_host;
    return s_host;
}

void LocalHost::Attach() { Host::SdkManager::SetHost(&Instance()); }

void LocalHost::CallAndroidStaticMethod(std::string_view methodName, const Host::HostArgs& args)
{
    for (const Route& route : Routes) {
        if (route.methodName == methodName) {
            route.answer(methodName, args);
            return;
        }
    }
}

}  // namespace Velkgame::Flow
