// The host bridge's outbound side: every call the game makes to the host
// application goes through one gate, CallAndroidStaticMethod, by method
// name with its arguments, to the host attached with SetHost. Also here:
// the state the bridge keeps between a request and its answer, the
// reward-video flow, the completions the host's answers run, and the
// logout sequence. The bridge itself completes nothing on the device: in
// local mode (IsLocalDebug: on in the desktop game; a JNI host turns it off
// once, before the game starts) the attached host is the local host of the
// composition root (flow's LocalHost), which answers every call at once, as
// a real host answers through its messages. The balance changes a host's
// answers bring are published as the bridge's events (BridgeEvents.h), to
// which the economy subscribes.
// The answers' callbacks carry their owner ({this, [this] { ... }}): an
// answer that comes after its screen was destroyed runs nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "BridgeRecords.h"
#include "Callback.h"
#include "IHost.h"

namespace Velkgame::Host {

class SdkManager {
public:
    static constexpr std::string_view TAG = "ZZ[SdkManager]";
    // Local mode: no host application; the device answers (flow's
    // LocalHost). Set once at start-up, never while the game runs.
    static inline bool IsLocalDebug = true;

    using Action = Engine::Callback;
    using HostArg = Velkgame::Host::HostArg;

    enum class AndroidVideoType { None = 0, DrawPoint = 1, Normal = 2, CashTask = 3, Sign = 4 };

    SdkManager() = delete;

    // The host that receives the gate's calls; null detaches it.
    static void SetHost(IHost* host);
    static IHost* Host();
    // The one gate to the host.
    static void CallAndroidStaticMethod(std::string_view methodName, const std::vector<HostArg>& args = {});
    // A host's answer given from inside the call that asked for it (the
    // local host answers so) runs once the asking operation has taken its
    // own steps, as a host's message comes after them: a reward video's
    // answer follows its "VideoRequest" report. At once otherwise.
    static void Answer(Action answer);

    // Each calls its callback once the host has answered (local mode: at once).
    static void Init(Action onInitCallback);
    static void Login(Action onLoginCallback);
    static void BindWeChat(Action onBindWeChatCallback);
    static void ShowAdSplash();
    // The in-game agreement screen with the user agreement or the privacy terms.
    static void ShowProtocolPage();
    static void ShowPrivacyPage();
    static void ShowFeedbackPage();

    // Reward videos, by kind; `location` is a StatisticUtils::VideoLocation
    // text. Ignored while a video is playing. Local mode: the video succeeds
    // before the call returns (the local host answers).
    static void PlayNormalVideoAd(std::string_view location, Action onSuccessCallback = {},
                                  Action onFailedCallback = {});
    static void PlayDrawPointVideoAd(std::string_view location, Action onSuccessCallback = {},
                                     Action onFailedCallback = {});
    static void PlayCashTaskVideoAd(std::string_view location, Action onSuccessCallback = {},
                                    Action onFailedCallback = {});
    static void PlaySignVideoAd(std::string_view location, Action onSuccessCallback = {}, Action onFailedCallback = {});

    static void ShowAdBanner(Action callback = {});
    static void HideAdBanner(Action callback = {});
    // Local mode: the local host completes it 0.5 s of game time later. A
    // host that has not answered NativeBannerAnswerSeconds later is taken
    // as a failed banner (code HostCodeNoAnswer), so the callback runs.
    static void ShowAdNativeBanner(Action callback = {});
    static constexpr float NativeBannerAnswerSeconds = 3.f;
    static void HideAdNativeBanner(Action callback = {});
    static void ShowAdInter();

    // Local mode: the local host simulates the withdrawal on the device.
    static void RequestWithdraw(int withdrawId);
    static void RequestAccountInfo();
    // Asks for the history only while it may have changed; in local mode
    // the device's own history of simulated withdrawals answers at once.
    static void RequestRecordList();
    static void ShowTrialTaskUI();

    static void ShowLoadingMask();
    static void HideLoadingMask();
    // A short vibration through the host ("vibrate"), unless the vibration
    // setting is off.
    static void Vibrate();
    static int AndroidSdkLevel();

    // The user centre's log-out: the logout sequence.
    static void FakeLogout();
    // The per-video deposit points, then the per-video VIP experience
    // (CommonVideoAwardEvent, taken by the economy).
    static void AddCommonVideoAward();

    // The logout shared by the host's log-out message and FakeLogout: the
    // economy exits (LogoutEvent), every screen goes, the login screen opens
    // in its after-logout form, and the account data goes.
    static void RunLogoutSequence();

    // The completions the host's answers deliver (local mode runs some of
    // them itself): each logs, then invokes and clears its stored callback.
    static void CompleteInit();
    static void CompleteLogin();
    static void CompleteBindWeChat();
    // Local mode's answer to BindWeChat: the same without the host's log line.
    static void CompleteBindWeChatLocally();
    static void CompleteShowAdBanner(int code);
    static void CompleteHideAdBanner(int code);
    static void CompleteShowAdNativeBanner(int code);
    static void CompleteHideAdNativeBanner(int code);
    // The reward-video completion: 200 reports "VideoComplete", awards the
    // deposit points and VIP experience, runs the success callback, counts
    // the video for the game tasks (both awards as events) and takes the
    // server's coin; 220 does nothing; any other code runs the failure callback.
    static void OnShowAdReward(int res, const PlayRewardVideoCompleteApiBean* data);
    // True, once each, for the answers to the login and binding requests
    // made before a log-out: they belong to nobody now and are ignored.
    static bool TakeStaleLoginAnswer();
    static bool TakeStaleBindAnswer();
    // True once for each reward-video request: the host's answer to it.
    static bool TakeAwaitedVideoAnswer();
    // The host's answer to "applyCashOut".
    static void OnApplyCashOut(int code, std::string_view msg);

    static bool IsBannerDisplay();
    static bool IsNativeBannerDisplay();
    static bool IsSplashOn();
    static void SetIsSplashOn(bool value);
    static bool IsWithdrawHistoryChanged();
    static void SetIsWithdrawHistoryChanged(bool value);
    static bool IsVideoPlaying();
    static void SetIsVideoPlaying(bool value);
    static int WaitingWithdrawId();
    static void SetWaitingWithdrawId(int value);
    // The location of the latest reward-video request.
    static const std::string& VideoLocation();

private:
    static void RequestVideo(AndroidVideoType type, std::string_view location, Action onSuccessCallback,
                             Action onFailedCallback);
};

}  // namespace Velkgame::Host
