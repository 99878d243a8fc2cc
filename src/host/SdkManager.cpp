#include "SdkManager.h"

#include <algorithm>
#include <utility>

#include "AndroidMessageListener.h"
#include "BridgeEvents.h"
#include "HostScreens.h"
#include "StaticState.h"
#include "StatisticUtils.h"
#include "Strings.h"
#include "UserManager.h"
#include "WithdrawTableDataItem.h"
#include "audio/SettingManager.h"
#include "log/ZLog.h"
#include "storage/StorageManager.h"
#include "tablestore/TableManager.h"
#include "timer/TimerManager.h"

namespace Velkgame::Host {
namespace {

using Action = SdkManager::Action;

struct BridgeState {
    IHost* host = nullptr;
    Action s_videoSuccessCallback;
    Action s_videoFailedCallback;
    std::string s_videoLocation;
    // A reward-video request whose host answer has not arrived yet.
    bool videoAnswerAwaited = false;
    Action s_onInitCallback;
    Action s_onLoginCallback;
    Action s_onBindWeChatCallback;
    Action s_onShowAdBannerCallback;
    Action s_onHideAdBannerCallback;
    Action s_onShowAdNativeBannerCallback;
    // The latest native-banner request, so the wait of an older one ends quietly.
    int nativeBannerRequest = 0;
    Action s_onHideAdNativeBannerCallback;
    int s_androidSdkLevel = -1;
    bool isBannerDisplay = false;
    bool isNativeBannerDisplay = false;
    bool isSplashOn = false;
    bool isWithdrawHistoryChanged = true;
    bool isVideoPlaying = false;
    int waitingWithdrawId = 0;
    // Login and binding requests whose answers are due; a log-out turns
    // them into answers to ignore, which arrive before any later one's.
    int loginsAwaited = 0;
    int bindsAwaited = 0;
    int staleLogins = 0;
    int staleBinds = 0;
    // An operation with steps after its host call is running; the answers
    // its host gave from inside the call wait here until those steps ran.
    bool inOperation = false;
    std::vector<Action> heldAnswers;
};

// The state is built on first use, and the second static registers its reset once. The reset
// lambda calls S() itself, so Register has to store it and not run it at once: that would re-enter
// a static still being initialised. A reset also detaches the host.
BridgeState& S()
{
    static BridgeState s_state;
    [[maybe_unused]] static const bool registered = (Engine::StaticState::Register([] { S() = BridgeState{}; }), true);
    return s_state;
}

// Runs a stored callback once. It is cleared before it runs, since it may
// start the next request of the same kind and store a new one.
void InvokeAndClear(Action& stored)
{
    Action callback = std::exchange(stored, nullptr);
    callback();
}

// One of the answers still due to requests made before a log-out, taken.
bool TakeStale(int& stale)
{
    if (stale == 0) return false;
    --stale;
    return true;
}

// A copy runs, so a callback that replaces the stored one stays safe.
void InvokeKept(const Action& stored)
{
    Action callback = stored;  // NOLINT(performance-unnecessary-copy-initialization): the copy is the point
    callback();
}

}  // namespace

// The pointer is borrowed and never deleted here, so the host must outlive its use or be detached
// with null.
void SdkManager::SetHost(IHost* host) { S().host = host; }

IHost* SdkManager::Host() { return S().host; }

void SdkManager::CallAndroidStaticMethod(std::string_view methodName, const std::vector<HostArg>& args)
{
    // Without a host the call is dropped silently, and the caller carries on, which lets local
    // mode run with no host at all.
    if (S().host) S().host->CallAndroidStaticMethod(methodName, args);
}

void SdkManager::Answer(Action answer)
{
    if (S().inOperation) {
        S().heldAnswers.push_back(std::move(answer));
        return;
    }
    answer();
}

void SdkManager::Init(Action onInitCallback)
{
    Core::ZLog::D(TAG, "Init");
    S().s_onInitCallback = std::move(onInitCallback);
    CallAndroidStaticMethod("init");
}

void SdkManager::Login(Action onLoginCallback)
{
    Core::ZLog::D(TAG, "Login");
    S().s_onLoginCallback = std::move(onLoginCallback);
    ++S().loginsAwaited;
    CallAndroidStaticMethod("login");
}

void SdkManager::BindWeChat(Action onBindWeChatCallback)
{
    Core::ZLog::D(TAG, "BindWeChat");
    S().s_onBindWeChatCallback = std::move(onBindWeChatCallback);
    ++S().bindsAwaited;
    CallAndroidStaticMethod("bindWeChat");
}

void SdkManager::ShowAdSplash()
{
    Core::ZLog::D(TAG, "ShowAdSplash");
    CallAndroidStaticMethod("showAdSplash");
}

void SdkManager::ShowProtocolPage()
{
    Core::ZLog::D(TAG, "ShowProtocolPage");
    CallAndroidStaticMethod("showProtocol");
}

void SdkManager::ShowPrivacyPage()
{
    Core::ZLog::D(TAG, "ShowPrivacyPage");
    CallAndroidStaticMethod("showPrivacy");
}

void SdkManager::ShowFeedbackPage()
{
    Core::ZLog::D(TAG, "ShowFeedbackPage");
    CallAndroidStaticMethod("gotoFeedback");
}

void SdkManager::PlayNormalVideoAd(std::string_view location, Action onSuccessCallback, Action onFailedCallback)
{
    Core::ZLog::D(TAG, "PlayNormalVideoAd");
    RequestVideo(AndroidVideoType::Normal, location, std::move(onSuccessCallback), std::move(onFailedCallback));
}

void SdkManager::PlayDrawPointVideoAd(std::string_view location, Action onSuccessCallback, Action onFailedCallback)
{
    Core::ZLog::D(TAG, "PlayDrawPointVideoAd");
    RequestVideo(AndroidVideoType::DrawPoint, location, std::move(onSuccessCallback), std::move(onFailedCallback));
}

void SdkManager::PlayCashTaskVideoAd(std::string_view location, Action onSuccessCallback, Action onFailedCallback)
{
    Core::ZLog::D(TAG, "PlayCashTaskVideoAd");
    RequestVideo(AndroidVideoType::CashTask, location, std::move(onSuccessCallback), std::move(onFailedCallback));
}

void SdkManager::PlaySignVideoAd(std::string_view location, Action onSuccessCallback, Action onFailedCallback)
{
    Core::ZLog::D(TAG, "PlaySignVideoAd");
    RequestVideo(AndroidVideoType::Sign, location, std::move(onSuccessCallback), std::move(onFailedCallback));
}

void SdkManager::RequestVideo(AndroidVideoType type, std::string_view location, Action onSuccessCallback,
                              Action onFailedCallback)
{
    BridgeState& s = S();
    if (s.isVideoPlaying) return;
    Core::ZLog::D(TAG, "ShowAdReward");
    s.isVideoPlaying = true;
    HostScreens::ShowLoadingMask();
    s.s_videoSuccessCallback = std::move(onSuccessCallback);
    s.s_videoFailedCallback = std::move(onFailedCallback);
    s.s_videoLocation = std::string(location);
    s.videoAnswerAwaited = true;
    // The request's one step after its host call is the report: an answer
    // the host gives inside the call (the local host's) runs after it.
    const bool outer = std::exchange(s.inOperation, true);
    CallAndroidStaticMethod("showAdReward", {static_cast<int>(type)});
    StatisticUtils::ReportVideoRequest(s.s_videoLocation);
    s.inOperation = outer;
    if (outer) return;
    // Taken out first: an answer may request the next video, which holds its own.
    std::vector<Action> held = std::exchange(s.heldAnswers, {});
    for (Action& answer : held) answer();
}

void SdkManager::OnShowAdReward(int res, const PlayRewardVideoCompleteApiBean* data)
{
    BridgeState& s = S();
    Core::ZLog::D(TAG, "OnShowAdReward; res=" + std::to_string(res) + ",location=" + s.s_videoLocation);
    HostScreens::HideLoadingMask();
    s.isVideoPlaying = false;
    if (res == HostCodeVideoNoResult) return;
    if (res != HostCodeSuccess) {
        InvokeKept(s.s_videoFailedCallback);
        HostScreens::TipMessage(Engine::Strings::Get("tip.video_failed"));
        return;
    }
    StatisticUtils::ReportVideoComplete(s.s_videoLocation);
    // What one video pays (the deposit, the caller's reward, the video
    // counters) reaches the disk together.
    Core::StorageManager::WriteBatch batch;
    AddCommonVideoAward();
    InvokeKept(s.s_videoSuccessCallback);
    VideoTaskCountEvent::NotifyEvent();
    if (data) UserManager::UpdateSeverVideoCoin(data->coinType, data->totalCoinAmount);
}

// Reads and lowers the flag in one step: after a request the first call answers true and a repeat
// answers false, until RequestVideo raises it again. A simulated video lowers it itself, so a late
// host message finds false.
bool SdkManager::TakeAwaitedVideoAnswer() { return std::exchange(S().videoAnswerAwaited, false); }

void SdkManager::ShowAdBanner(Action callback)
{
    Core::ZLog::D(TAG, "ShowAdBanner");
    S().s_onShowAdBannerCallback = std::move(callback);
    S().isBannerDisplay = true;
    CallAndroidStaticMethod("showAdBanner");
}

void SdkManager::HideAdBanner(Action callback)
{
    Core::ZLog::D(TAG, "HideAdBanner");
    S().s_onHideAdBannerCallback = std::move(callback);
    S().isBannerDisplay = false;
    CallAndroidStaticMethod("hideAdBanner");
}

void SdkManager::ShowAdNativeBanner(Action callback)
{
    Core::ZLog::D(TAG, "ShowAdNativeBanner");
    S().s_onShowAdNativeBannerCallback = std::move(callback);
    S().isNativeBannerDisplay = true;
    const int request = ++S().nativeBannerRequest;
    CallAndroidStaticMethod("showAdNativeBanner");
    // The red-point and draw-point popups count down only once the banner
    // answered; a host that never does must not hold them.
    Core::TimerManager::AddTimeout(
        [request] {
            if (request != S().nativeBannerRequest || !S().s_onShowAdNativeBannerCallback) return;
            Core::ZLog::W(TAG, "ShowAdNativeBanner; no answer within " +
                                   std::to_string(static_cast<int>(NativeBannerAnswerSeconds)) +
                                   " s; going on as if the banner failed");
            CompleteShowAdNativeBanner(HostCodeNoAnswer);
        },
        NativeBannerAnswerSeconds, Core::TimerTickType::GameTick);
}

void SdkManager::HideAdNativeBanner(Action callback)
{
    Core::ZLog::D(TAG, "HideAdNativeBanner");
    S().s_onHideAdNativeBannerCallback = std::move(callback);
    S().isNativeBannerDisplay = false;
    CallAndroidStaticMethod("hideAdNativeBanner");
}

void SdkManager::ShowAdInter()
{
    Core::ZLog::D(TAG, "ShowAdInter");
    CallAndroidStaticMethod("showAdInter");
}

void SdkManager::CompleteShowAdBanner(int code)
{
    Core::ZLog::D(TAG, "OnShowAdBanner; code=" + std::to_string(code));
    InvokeAndClear(S().s_onShowAdBannerCallback);
    // The game hid the banner while it was loading: hide it again.
    if (!S().isBannerDisplay) HideAdBanner();
}

void SdkManager::CompleteHideAdBanner(int code)
{
    Core::ZLog::D(TAG, "OnHideAdBanner; code=" + std::to_string(code));
    InvokeAndClear(S().s_onHideAdBannerCallback);
}

void SdkManager::CompleteShowAdNativeBanner(int code)
{
    Core::ZLog::D(TAG, "OnShowAdNativeBanner; code=" + std::to_string(code));
    InvokeAndClear(S().s_onShowAdNativeBannerCallback);
}

void SdkManager::CompleteHideAdNativeBanner(int code)
{
    Core::ZLog::D(TAG, "OnHideAdNativeBanner; code=" + std::to_string(code));
    InvokeAndClear(S().s_onHideAdNativeBannerCallback);
}

void SdkManager::RequestWithdraw(int withdrawId)
{
    Core::ZLog::D(TAG, "RequestWithdraw; id=" + std::to_string(withdrawId));
    S().waitingWithdrawId = withdrawId;
    CallAndroidStaticMethod("applyCashOut", {withdrawId});
}

void SdkManager::OnApplyCashOut(int code, std::string_view msg)
{
    if (code != HostCodeSuccess) {
        HostScreens::TipMessage(msg);
        return;
    }
    // Taken, so a repeated answer spends nothing. Spent before the account
    // data is asked for: the refreshed draw points and progress already
    // count this withdrawal and must not be spent from again.
    const int withdrawId = std::exchange(S().waitingWithdrawId, 0);
    if (withdrawId != 0) WithdrawAcceptedEvent::NotifyEvent(withdrawId);
    RequestAccountInfo();
    S().isWithdrawHistoryChanged = true;
    if (auto td = Core::TableManager::GetTableItem<Records::WithdrawTableDataItem>(withdrawId)) {
        StatisticUtils::ReportWithdraw(td->CashOutType);
    }
}

void SdkManager::RequestAccountInfo()
{
    Core::ZLog::D(TAG, "RequestAccountInfo");
    CallAndroidStaticMethod("getAccountInfo");
}

void SdkManager::RequestRecordList()
{
    Core::ZLog::D(TAG, "RequestRecordList");
    if (S().isWithdrawHistoryChanged) {
        CallAndroidStaticMethod("cashOutRecordList");
    } else {
        Core::ZLog::D(TAG, "RequestRecordList; 没有新的提现操作,不需要更新提现记录");
    }
}

void SdkManager::ShowTrialTaskUI()
{
    Core::ZLog::D(TAG, "ShowTrialTaskUI");
    CallAndroidStaticMethod("showTrialPlay");
}

void SdkManager::ShowLoadingMask() { HostScreens::ShowLoadingMask(); }

void SdkManager::HideLoadingMask() { HostScreens::HideLoadingMask(); }

void SdkManager::Vibrate()
{
    if (!Core::SettingManager::IsVibrateOn()) return;
    Core::ZLog::D(TAG, "Vibrate");
    // The host vibrates: the host application, or in local mode the device.
    CallAndroidStaticMethod("vibrate");
}

int SdkManager::AndroidSdkLevel()
{
    if (IsLocalDebug) S().s_androidSdkLevel = 100;
    return S().s_androidSdkLevel;
}

void SdkManager::FakeLogout()
{
    Core::ZLog::D(TAG, "LogOut");
    RunLogoutSequence();
}

void SdkManager::AddCommonVideoAward()
{
    Core::ZLog::D(TAG, "AddCommonVideoAward");
    CommonVideoAwardEvent::NotifyEvent();
}

void SdkManager::RunLogoutSequence()
{
    // A withdrawal answered after the log-out belongs to the user who left:
    // it must not spend from the next one.
    S().waitingWithdrawId = 0;
    S().staleLogins += std::exchange(S().loginsAwaited, 0);
    S().staleBinds += std::exchange(S().bindsAwaited, 0);
    AndroidMessageListener::LoggedOut();
    LogoutEvent::NotifyEvent();
    // The screens go before the account data: dropping it switches the user,
    // which reloads the board, and a screen still listening would read the
    // economy that has just exited.
    HostScreens::DestroyAllAndOpenLoginAfterLogout();
    UserManager::ClearUserData();
}

void SdkManager::CompleteInit()
{
    Core::ZLog::D(TAG, "OnInit");
    InvokeAndClear(S().s_onInitCallback);
}

void SdkManager::CompleteLogin()
{
    Core::ZLog::D(TAG, "OnLogin");
    S().loginsAwaited = std::max(S().loginsAwaited - 1, 0);
    InvokeAndClear(S().s_onLoginCallback);
}

void SdkManager::CompleteBindWeChat()
{
    Core::ZLog::D(TAG, "OnBindWeChat");
    S().bindsAwaited = std::max(S().bindsAwaited - 1, 0);
    InvokeAndClear(S().s_onBindWeChatCallback);
}

// Cleared too, so a later host answer cannot run the binding twice.
void SdkManager::CompleteBindWeChatLocally()
{
    S().bindsAwaited = std::max(S().bindsAwaited - 1, 0);
    InvokeAndClear(S().s_onBindWeChatCallback);
}

bool SdkManager::TakeStaleLoginAnswer() { return TakeStale(S().staleLogins); }

bool SdkManager::TakeStaleBindAnswer() { return TakeStale(S().staleBinds); }

// The banner getters answer what was last requested; the flags change with the show and hide
// requests, before the host has answered.
bool SdkManager::IsBannerDisplay() { return S().isBannerDisplay; }
bool SdkManager::IsNativeBannerDisplay() { return S().isNativeBannerDisplay; }
bool SdkManager::IsSplashOn() { return S().isSplashOn; }
void SdkManager::SetIsSplashOn(bool value) { S().isSplashOn = value; }
bool SdkManager::IsWithdrawHistoryChanged() { return S().isWithdrawHistoryChanged; }
void SdkManager::SetIsWithdrawHistoryChanged(bool value) { S().isWithdrawHistoryChanged = value; }
bool SdkManager::IsVideoPlaying() { return S().isVideoPlaying; }
// Writes only the flag that RequestVideo checks: false lets a new request in, but runs no callback
// and leaves the loading mask alone.
void SdkManager::SetIsVideoPlaying(bool value) { S().isVideoPlaying = value; }
int SdkManager::WaitingWithdrawId() { return S().waitingWithdrawId; }
void SdkManager::SetWaitingWithdrawId(int value) { S().waitingWithdrawId = value; }
// The reference points into the shared state, and the next RequestVideo changes its text; copy it
// to keep the value.
const std::string& SdkManager::VideoLocation() { return S().s_videoLocation; }

}  // namespace Velkgame::Host
