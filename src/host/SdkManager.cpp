#include "host/SdkManager.h"

#include "core/log/ZLog.h"
#include "core/ui/UIExtraParam.h"
#include "core/ui/UIManager.h"
#include "economy/ClientDataManager.h"
#include "engine/StaticState.h"
#include "host/UserManager.h"

namespace Velkgame::Core {
namespace {

struct Callbacks {
    SdkManager::Action s_onInitCallback;
    SdkManager::Action s_onLoginCallback;
    SdkManager::Action s_onBindWeChatCallback;
};

Callbacks& C()
{
    static Callbacks callbacks;
    [[maybe_unused]] static const bool registered =
        (Engine::StaticState::Register([] { C() = Callbacks{}; }), true);
    return callbacks;
}

// Runs a stored callback once: it is cleared before it runs, since it may
// start the next request of the same kind.
void InvokeAndClear(SdkManager::Action& stored)
{
    SdkManager::Action callback = std::move(stored);
    stored = nullptr;
    if (callback) callback();
}

// The agreement screen's text types (user agreement 1, privacy terms 2).
void OpenAgreement(int textType)
{
    UIExtraParamPtr param = UIExtraParam::GetInstance();
    param->PutExtra("type", textType);
    UIManager::OpenUI(UINameCode::AgreementUI, std::move(param));
}

}  // namespace

void SdkManager::CallAndroidStaticMethod(std::string_view, const std::vector<HostArg>&)
{
    // Local mode: there is no host to call. A host binding goes here.
}

void SdkManager::Init(Action onInitCallback)
{
    ZLog::D(TAG, "Init");
    C().s_onInitCallback = std::move(onInitCallback);
    CallAndroidStaticMethod("init");
    if (IsLocalDebug) CompleteInit();
}

void SdkManager::Login(Action onLoginCallback)
{
    ZLog::D(TAG, "Login");
    C().s_onLoginCallback = std::move(onLoginCallback);
    CallAndroidStaticMethod("login");
    if (IsLocalDebug) CompleteLogin();
}

void SdkManager::BindWeChat(Action onBindWeChatCallback)
{
    ZLog::D(TAG, "BindWeChat");
    C().s_onBindWeChatCallback = std::move(onBindWeChatCallback);
    CallAndroidStaticMethod("bindWeChat");
    // Local mode answers without the host's log line: the callback runs at once.
    if (IsLocalDebug) InvokeAndClear(C().s_onBindWeChatCallback);
}

void SdkManager::ShowAdSplash()
{
    ZLog::D(TAG, "ShowAdSplash");
    CallAndroidStaticMethod("showAdSplash");
}

void SdkManager::ShowProtocolPage()
{
    ZLog::D(TAG, "ShowProtocolPage");
    CallAndroidStaticMethod("showProtocol");
    if (IsLocalDebug) OpenAgreement(1);
}

void SdkManager::ShowPrivacyPage()
{
    ZLog::D(TAG, "ShowPrivacyPage");
    CallAndroidStaticMethod("showPrivacy");
    if (IsLocalDebug) OpenAgreement(2);
}

void SdkManager::ShowFeedbackPage()
{
    ZLog::D(TAG, "ShowFeedbackPage");
    CallAndroidStaticMethod("gotoFeedback");
}

void SdkManager::FakeLogout()
{
    ZLog::D(TAG, "LogOut");
    RunLogoutSequence();
}

void SdkManager::RunLogoutSequence()
{
    ClientDataManager::Exit();
    // The account data goes: the default user is the player again. (The
    // coin and withdraw-history infos join here when the account data has them.)
    UserManager::SetServerUserId(std::nullopt);
    UIManager::DestroyAll();
    UIExtraParamPtr param = UIExtraParam::GetInstance();
    param->PutExtra("isFromLogout", true);
    UIManager::OpenUI(UINameCode::LoginUI, std::move(param));
}

void SdkManager::CompleteInit()
{
    ZLog::D(TAG, "OnInit");
    InvokeAndClear(C().s_onInitCallback);
}

void SdkManager::CompleteLogin()
{
    ZLog::D(TAG, "OnLogin");
    InvokeAndClear(C().s_onLoginCallback);
}

void SdkManager::CompleteBindWeChat()
{
    ZLog::D(TAG, "OnBindWeChat");
    InvokeAndClear(C().s_onBindWeChatCallback);
}

}  // namespace Velkgame::Core
