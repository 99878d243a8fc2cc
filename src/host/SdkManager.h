// The host bridge's outbound side: every call the game makes to the host
// application (init, login, WeChat binding, adverts, agreement pages) goes
// through here. In local mode (IsLocalDebug, always on in this program) no
// host is called and each operation completes on the device at once.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Velkgame::Core {

class SdkManager {
public:
    static constexpr std::string_view TAG = "ZZ[SdkManager]";
    static constexpr bool IsLocalDebug = true;

    using Action = std::function<void()>;
    using HostArg = std::variant<int, std::string>;

    // Calls the callback once the host is ready (in local mode at once).
    static void Init(Action onInitCallback);
    // Calls the callback once the host login finished (in local mode at once;
    // no account data arrives, so the default user stays).
    static void Login(Action onLoginCallback);
    // Calls the callback once binding finished (in local mode at once).
    static void BindWeChat(Action onBindWeChatCallback);
    static void ShowAdSplash();
    // The in-game agreement screen with the user agreement or the privacy terms.
    static void ShowProtocolPage();
    static void ShowPrivacyPage();
    static void ShowFeedbackPage();
    // The user centre's log-out: the logout sequence.
    static void FakeLogout();

    // The logout sequence shared by the host's log-out message and
    // FakeLogout: the economy and the account data go, every screen goes,
    // and the login screen opens in its after-logout form.
    static void RunLogoutSequence();

    // Completions as the host's answers deliver them (local mode calls them
    // itself): each logs, invokes and clears its stored callback.
    static void CompleteInit();
    static void CompleteLogin();
    static void CompleteBindWeChat();

    // The one gate to the host; does nothing in local mode.
    static void CallAndroidStaticMethod(std::string_view methodName, const std::vector<HostArg>& args = {});
};

}  // namespace Velkgame::Core
