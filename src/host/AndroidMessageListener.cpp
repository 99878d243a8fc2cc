/*
 * Takes each text the host sends under a method name, finds the handler in a fixed table, checks
 * the size and runs the handler on the single listener component. Most handlers parse the text
 * into a record and pass the result on to the SDK, account, screen or language code. The listener
 * pointer, the game-ready flag and one queue of waiting messages are shared state. Init and
 * SetGameReady(true) drain that queue by sending every message through Deliver again, so a message
 * that waited meets the same checks as a fresh one; LoggedOut empties it undelivered.
 */
#include "AndroidMessageListener.h"

#include <optional>
#include <string>
#include <utility>

#include "AccountRecords.h"
#include "BridgeEvents.h"
#include "BridgeRecords.h"
#include "DesignSpace.h"
#include "GameObject.h"
#include "HostJson.h"
#include "HostScreens.h"
#include "SdkManager.h"
#include "SecretMask.h"
#include "StaticState.h"
#include "UserManager.h"
#include "Utf8Prefix.h"
#include "WithdrawHistoryRecords.h"
#include "audio/SettingManager.h"
#include "locale/LanguageChoice.h"
#include "log/ZLog.h"
#include "ui/UIManager.h"

namespace Velkgame::Host {
namespace {

// Owns copies of both texts, because Deliver gets string views whose storage need not outlive the
// call.
struct HeldMessage {
    std::string methodName;
    std::string text;
};

// Everything the static functions share. No lock guards it, so its users must stay on one thread.
struct ListenerState {
    AndroidMessageListener* instance = nullptr;
    bool gameReady = false;
    // Before the listener exists: every message. After: the balance grants
    // while the game is not loaded.
    std::vector<HeldMessage> held;
};

// The state is built on first use, and the static flag's initialiser runs once, so the reset is
// registered a single time however often L is called. The reset assigns a fresh value to the same
// object: it forgets the listener pointer without destroying the component, clears the ready flag
// and discards what waits.
ListenerState& L()
{
    static ListenerState s_state;
    [[maybe_unused]] static const bool registered =
        (Engine::StaticState::Register([] { L() = ListenerState{}; }), true);
    return s_state;
}

// Returns a reference to the pointer, so Init and OnDestroy can assign through it.
AndroidMessageListener*& Listener() { return L().instance; }

// Keeps a message for later, in arrival order, while there is room.
void Hold(std::string_view methodName, std::string_view text, std::string_view why)
{
    std::vector<HeldMessage>& held = L().held;
    // With the limit of 64, the 64th message is still stored and the 65th is dropped. The newest
    // one is lost, so those already waiting keep their order.
    if (held.size() >= AndroidMessageListener::MaxHeldMessages) {
        Core::ZLog::E(AndroidMessageListener::TAG, "host message " + std::string(methodName) + " " + std::string(why) +
                                                       ", and " + std::to_string(held.size()) +
                                                       " already wait; dropped");
        return;
    }
    Core::ZLog::W(AndroidMessageListener::TAG,
                  "host message " + std::string(methodName) + " " + std::string(why) + "; held until then");
    held.push_back({std::string(methodName), std::string(text)});
}

// Delivers what waits, oldest first; a message that must wait again is held
// again, behind the ones that came before it.
void DeliverHeld()
{
    // The queue is emptied before the loop starts, because a handler may call Hold and push to it;
    // looping over the live vector would then break its iterators. For example, OnInit and
    // GetRedPoint wait and Init drains them: OnInit runs, while GetRedPoint goes into the new
    // queue until the game is ready.
    std::vector<HeldMessage> due = std::exchange(L().held, {});
    for (const HeldMessage& message : due) AndroidMessageListener::Deliver(message.methodName, message.text);
}

// A balance grant the loaded game must take: held while there is none.
bool HeldUntilGameReady(std::string_view methodName, std::string_view text)
{
    // True tells the handler to stop, since the message now waits. The raw text is stored, so the
    // handler parses and checks it afresh on the next delivery.
    if (L().gameReady) return false;
    Hold(methodName, text, "arrived before the game is loaded");
    return true;
}

using Handle = void (*)(AndroidMessageListener&, std::string_view);

struct Route {
    std::string_view name;
    Handle handle;
    // The cap for a route that names none. OnCashOutRecordList is the one entry that sets its own.
    std::size_t maxBytes = AndroidMessageListener::MaxMessageBytes;
};

// The host's method names, each bound to its handler (a plain array: no
// count to keep in step when a message is added).
constexpr Route Routes[] = {
    {"TipJavaMessage", [](AndroidMessageListener& l, std::string_view m) { l.TipJavaMessage(m); }},
    {"OnInit", [](AndroidMessageListener& l, std::string_view m) { l.OnInit(m); }},
    {"OnLanguage", [](AndroidMessageListener& l, std::string_view m) { l.OnLanguage(m); }},
    {"OnLogin", [](AndroidMessageListener& l, std::string_view m) { l.OnLogin(m); }},
    {"OnBindWeChat", [](AndroidMessageListener& l, std::string_view m) { l.OnBindWeChat(m); }},
    {"OnGetAccountInfo", [](AndroidMessageListener& l, std::string_view m) { l.OnGetAccountInfo(m); }},
    {"OnShowAdSplashBegin", [](AndroidMessageListener& l, std::string_view m) { l.OnShowAdSplashBegin(m); }},
    {"OnShowAdSplashEnd", [](AndroidMessageListener& l, std::string_view m) { l.OnShowAdSplashEnd(m); }},
    {"OnShowSplashError", [](AndroidMessageListener& l, std::string_view m) { l.OnShowSplashError(m); }},
    {"OnShowAdReward", [](AndroidMessageListener& l, std::string_view m) { l.OnShowAdReward(m); }},
    {"OnReportVideoAdStatus", [](AndroidMessageListener& l, std::string_view m) { l.OnReportVideoAdStatus(m); }},
    {"OnShowAdBanner", [](AndroidMessageListener& l, std::string_view m) { l.OnShowAdBanner(m); }},
    {"OnHideAdBanner", [](AndroidMessageListener& l, std::string_view m) { l.OnHideAdBanner(m); }},
    {"OnShowAdNativeBanner", [](AndroidMessageListener& l, std::string_view m) { l.OnShowAdNativeBanner(m); }},
    {"OnHideAdNativeBanner", [](AndroidMessageListener& l, std::string_view m) { l.OnHideAdNativeBanner(m); }},
    {"OnApplyCashOut", [](AndroidMessageListener& l, std::string_view m) { l.OnApplyCashOut(m); }},
    {"OnCashOutRecordList", [](AndroidMessageListener& l, std::string_view m) { l.OnCashOutRecordList(m); },
     AndroidMessageListener::MaxRecordListBytes},
    {"LogOut", [](AndroidMessageListener& l, std::string_view) { l.LogOut(); }},
    {"GetRedPoint", [](AndroidMessageListener& l, std::string_view m) { l.GetRedPoint(m); }},
    {"GetDrawPoint", [](AndroidMessageListener& l, std::string_view m) { l.GetDrawPoint(m); }},
    {"OnSafeAreaChanged", [](AndroidMessageListener& l, std::string_view m) { l.OnSafeAreaChanged(m); }},
};

// Matches the whole name, case included. The result points into the constant table, so it stays
// valid after the call; null means the name is unknown.
const Route* FindRoute(std::string_view methodName)
{
    for (const Route& route : Routes) {
        if (route.name == methodName) return &route;
    }
    return nullptr;
}

// The handler's first line: its text, then the raw message (its start, when long).
void LogReceived(std::string_view logText, std::string_view msg)
{
    const std::size_t cap = AndroidMessageListener::MaxLoggedBytes;
    // Cutting comes before masking, so a message of several megabytes costs no more to mask than
    // its first 512 bytes. A 600-byte message shows its start followed by "... (600 bytes)", the
    // size of the full text.
    const std::string shown = MaskSecrets(Utf8Prefix(msg, cap));
    Core::ZLog::D(AndroidMessageListener::TAG,
                  std::string(logText) + shown +
                      (msg.size() > cap ? "... (" + std::to_string(msg.size()) + " bytes)" : ""));
}

// The message as record T, or absent after an error line saying why it was dropped.
template <class T>
std::optional<T> Read(std::string_view handler, std::string_view msg)
{
    std::string problem;
    std::optional<T> record = HostJson::Parse<T>(msg, problem);
    if (!record) Core::ZLog::E(AndroidMessageListener::TAG, std::string(handler) + "; message dropped: " + problem);
    return record;
}

// OnLogin, OnBindWeChat and OnGetAccountInfo: the account data taken on
// success, the host's message shown otherwise. False when the text was dropped.
bool TakeUserInfoAnswer(std::string_view handler, std::string_view msg)
{
    // False means an unreadable text only. An answer with a failure code still returns true, which
    // lets OnLogin and OnBindWeChat complete their step after the tip is shown.
    auto resp = Read<AndroidRespData<GetUserInfoApiBean>>(handler, msg);
    if (!resp) return false;
    if (resp->code == HostCodeSuccess) {
        // Held as an own string, because the next call may change the stored id and the comparison
        // below needs the old one.
        const std::string before = UserManager::UserID();
        // A success answer without data passes null. Otherwise the pointer refers to the local
        // resp, which ends with this function.
        UserManager::InitUserInfo(resp->data ? &*resp->data : nullptr);
        // The records already follow the new id; the board and screens on
        // show are the old user's and are rebuilt through the login.
        if (UserManager::UserID() != before) HostScreens::ReturnToLoginIfPlaying();
    } else {
        HostScreens::TipMessage(resp->msg);
    }
    return true;
}

}  // namespace

void AndroidMessageListener::Init()
{
    if (Listener()) return;
    Core::ZLog::D(TAG, "Init");
    Engine::GameObject* object = Engine::GameObject::Create(std::string(ObjectName));
    // The pointer must be set before DeliverHeld runs: Deliver looks at it, and while it is null
    // would put every waiting message straight back into the queue.
    Listener() = object->AddComponent<AndroidMessageListener>();
    Engine::GameObject::DontDestroyOnLoad(object);
    DeliverHeld();
}

void AndroidMessageListener::SetGameReady(bool ready)
{
    // The flag is set before the drain, because the grant handlers read it; in the other order
    // they would hold their messages again. Ready without a listener delivers nothing yet, and
    // Init does the drain later. Passing false leaves the queue as it is.
    L().gameReady = ready;
    if (ready && Listener()) DeliverHeld();
}

bool AndroidMessageListener::IsGameReady() { return L().gameReady; }

void AndroidMessageListener::LoggedOut()
{
    L().gameReady = false;
    // Taking the whole queue out empties it in one step, and the loop then only logs. Every
    // waiting message goes, whichever handler it was for.
    for (const HeldMessage& message : std::exchange(L().held, {})) {
        Core::ZLog::W(TAG,
                      "held host message " + message.methodName + " was meant for the user who logged out; dropped");
    }
}

AndroidMessageListener* AndroidMessageListener::Instance() { return Listener(); }

void AndroidMessageListener::OnDestroy()
{
    // Clears the pointer only if it still names this component, so destroying another instance
    // leaves the current one in use. Once cleared, Deliver holds messages again and Init can
    // create a new listener.
    if (Listener() == this) Listener() = nullptr;
}

bool AndroidMessageListener::IsMessageName(std::string_view methodName) { return FindRoute(methodName) != nullptr; }

// The views point at the string literals of the table, so they remain valid after the vector is
// gone.
std::vector<std::string_view> AndroidMessageListener::MessageNames()
{
    std::vector<std::string_view> names;
    names.reserve(std::size(Routes));
    for (const Route& route : Routes) names.push_back(route.name);
    return names;
}

// True means the message was passed to a handler or to Hold, not that it took effect: a handler
// that drops bad JSON still gives true here.
bool AndroidMessageListener::Deliver(std::string_view methodName, std::string_view text)
{
    const Route* route = FindRoute(methodName);
    if (!route) {
        Core::ZLog::W(TAG, "no handler for host message " + std::string(methodName) + "; dropped");
        return false;
    }
    // The cap itself is allowed: with the default, 65,536 bytes pass and 65,537 are dropped. The
    // test comes before Hold, so an oversized text never takes a place in the queue.
    if (text.size() > route->maxBytes) {
        Core::ZLog::E(TAG, "host message " + std::string(methodName) + " of " + std::to_string(text.size()) +
                               " bytes is over the cap of " + std::to_string(route->maxBytes) + "; dropped");
        return false;
    }
    if (!Listener()) {
        Hold(methodName, text, "arrived before the listener object exists");
        return true;
    }
    route->handle(*Listener(), text);
    return true;
}

void AndroidMessageListener::TipJavaMessage(std::string_view msg) { HostScreens::TipMessage(msg); }

void AndroidMessageListener::OnInit(std::string_view msg)
{
    LogReceived("OnInit; msg=", msg);
    auto resp = Read<AndroidRespData<>>("OnInit", msg);
    if (!resp) return;
    if (resp->code == HostCodeSuccess) {
        // The language is set before the init completes, so whatever completion starts already
        // finds it. A code other than 200 shows the tip and leaves the init uncompleted.
        TakeHostLanguage(resp->data);
        SdkManager::CompleteInit();
    } else {
        HostScreens::TipMessage(resp->msg);
    }
}

void AndroidMessageListener::OnLanguage(std::string_view msg)
{
    LogReceived("OnLanguage; msg=", msg);
    auto resp = Read<AndroidRespData<>>("OnLanguage", msg);
    if (resp && resp->code == HostCodeSuccess) TakeHostLanguage(resp->data);
}

void AndroidMessageListener::TakeHostLanguage(std::string_view locale)
{
    // An answer without a locale leaves the language as it is.
    if (locale.empty()) return;
    Core::LanguageChoice::SetHostLanguage(locale);
    if (Core::LanguageChoice::Apply()) Core::UIManager::RefreshOpenScreens();
}

void AndroidMessageListener::OnLogin(std::string_view msg)
{
    LogReceived("OnLogin; msg=", msg);
    // Asked before the text is parsed, so an answer from before the log-out can neither change the
    // account data nor show a tip, nor complete the new login.
    if (SdkManager::TakeStaleLoginAnswer()) {
        Core::ZLog::W(TAG, "OnLogin; answers a login asked before the log-out; ignored, the login screen asks again");
        return;
    }
    // Login completes whatever the code, so the login screen can decide from
    // the (possibly unchanged) user id.
    if (TakeUserInfoAnswer("OnLogin", msg)) SdkManager::CompleteLogin();
}

void AndroidMessageListener::OnBindWeChat(std::string_view msg)
{
    LogReceived("OnBindWechat; msg=", msg);
    if (SdkManager::TakeStaleBindAnswer()) {
        Core::ZLog::W(TAG,
                      "OnBindWeChat; answers a binding asked before the log-out; ignored, the login screen asks again");
        return;
    }
    if (TakeUserInfoAnswer("OnBindWeChat", msg)) SdkManager::CompleteBindWeChat();
}

void AndroidMessageListener::OnGetAccountInfo(std::string_view msg)
{
    LogReceived("OnGetAccountInfo; msg=", msg);
    // The result is ignored because no waiting step hangs on this answer. A changed user id still
    // sends a running game back to the login.
    TakeUserInfoAnswer("OnGetAccountInfo", msg);
}

void AndroidMessageListener::OnShowAdSplashBegin(std::string_view msg)
{
    LogReceived("OnShowAdSplashBegin; msg=", msg);
    Core::SettingManager::ShelveAudioSettingsAndMute();
    SdkManager::SetIsSplashOn(false);
}

void AndroidMessageListener::OnShowAdSplashEnd(std::string_view msg)
{
    LogReceived("OnShowAdSplashEnd; msg=", msg);
    Core::SettingManager::UnShelveAudioSettings();
    SdkManager::SetIsSplashOn(false);
}

void AndroidMessageListener::OnShowSplashError(std::string_view msg)
{
    LogReceived("OnShowSplashError; msg=", msg);
    Core::SettingManager::UnShelveAudioSettings();
    SdkManager::SetIsSplashOn(false);
}

void AndroidMessageListener::OnShowAdReward(std::string_view msg)
{
    LogReceived("OnShowAdReward; msg=", msg);
    // Parsing comes before the awaited answer is taken, so an unreadable text does not use it up
    // and a readable one can still follow.
    auto resp = Read<AndroidRespData<PlayRewardVideoCompleteApiBean>>("OnShowAdReward", msg);
    if (!resp) return;
    // One answer per request: a repeated or unrequested answer would pay
    // the video's rewards again.
    if (!SdkManager::TakeAwaitedVideoAnswer()) {
        Core::ZLog::W(TAG, "OnShowAdReward; no reward video awaits an answer; dropped");
        return;
    }
    // Failure codes are passed on too, so the request ends whatever the outcome. The data pointer
    // is null when the answer had none, and otherwise lives only as long as this call.
    SdkManager::OnShowAdReward(resp->code, resp->data ? &*resp->data : nullptr);
}

void AndroidMessageListener::OnReportVideoAdStatus(std::string_view msg)
{
    LogReceived("OnReportVideoAdStatus; msg=", msg);
}

void AndroidMessageListener::OnShowAdBanner(std::string_view msg)
{
    LogReceived("OnShowAdBanner; msg=", msg);
    // The code goes on whether or not it is 200; the three banner handlers below do the same and
    // leave its meaning to SdkManager.
    if (auto resp = Read<AndroidRespData<>>("OnShowAdBanner", msg)) SdkManager::CompleteShowAdBanner(resp->code);
}

void AndroidMessageListener::OnHideAdBanner(std::string_view msg)
{
    LogReceived("OnHideAdBanner; msg=", msg);
    if (auto resp = Read<AndroidRespData<>>("OnHideAdBanner", msg)) SdkManager::CompleteHideAdBanner(resp->code);
}

void AndroidMessageListener::OnShowAdNativeBanner(std::string_view msg)
{
    LogReceived("OnShowAdNativeBanner; msg=", msg);
    if (auto resp = Read<AndroidRespData<>>("OnShowAdNativeBanner", msg)) {
        SdkManager::CompleteShowAdNativeBanner(resp->code);
    }
}

void AndroidMessageListener::OnHideAdNativeBanner(std::string_view msg)
{
    LogReceived("OnHideAdNativeBanner; msg=", msg);
    if (auto resp = Read<AndroidRespData<>>("OnHideAdNativeBanner", msg)) {
        SdkManager::CompleteHideAdNativeBanner(resp->code);
    }
}

void AndroidMessageListener::OnApplyCashOut(std::string_view msg)
{
    LogReceived("OnApplyCashOut; msg=", msg);
    if (auto resp = Read<AndroidRespData<>>("OnApplyCashOut", msg)) SdkManager::OnApplyCashOut(resp->code, resp->msg);
}

void AndroidMessageListener::OnCashOutRecordList(std::string_view msg)
{
    LogReceived(" OnCashOutRecordList; msg=", msg);
    auto resp = Read<AndroidRespData<CashOutRecordListApiBean>>("OnCashOutRecordList", msg);
    // A failed or unreadable answer returns before the flag is cleared, so the history still
    // counts as changed and the list already stored stays.
    if (!resp || resp->code != HostCodeSuccess) return;
    SdkManager::SetIsWithdrawHistoryChanged(false);
    UserManager::InitHistoryInfo(std::move(resp->data));
}

void AndroidMessageListener::LogOut()
{
    Core::ZLog::D(TAG, "LogOut");
    SdkManager::RunLogoutSequence();
}

void AndroidMessageListener::GetRedPoint(std::string_view msg)
{
    LogReceived("GetRedPoint; msg=", msg);
    auto req = Read<AndroidReqData_GetRedPoint>("GetRedPoint", msg);
    if (!req) return;
    // Zero passes; only a negative amount is refused. The check stands before the hold, so a
    // message that could never be applied takes no place in the queue.
    if (req->deltaNum < 0) {
        Core::ZLog::E(TAG, "GetRedPoint; negative deltaNum; dropped");
        return;
    }
    if (HeldUntilGameReady("GetRedPoint", msg)) return;
    HostScreens::OpenRedPointGetUI(req->deltaNum);
}

void AndroidMessageListener::GetDrawPoint(std::string_view msg)
{
    LogReceived("GetDrawPoint; msg=", msg);
    auto req = Read<AndroidReqData_GetDrawPoint>("GetDrawPoint", msg);
    if (!req) return;
    // A balance below zero would corrupt the stored account.
    if (req->currentNum < 0 || req->deltaNum < 0) {
        Core::ZLog::E(TAG, "GetDrawPoint; negative currentNum or deltaNum; dropped");
        return;
    }
    // Arrival order matters for these: currentNum is a full balance, not a step. If 50 and then 80
    // wait, delivering them in order ends at 80, while the reverse would leave the older 50.
    if (HeldUntilGameReady("GetDrawPoint", msg)) return;
    // The economy sets the balance, saves and opens the popup.
    ServerDrawPointEvent::NotifyEvent(req->currentNum, req->deltaNum);
}

void AndroidMessageListener::OnSafeAreaChanged(std::string_view msg)
{
    LogReceived("OnSafeAreaChanged; msg=", msg);
    auto req = Read<AndroidReqData_SafeArea>("OnSafeAreaChanged", msg);
    if (!req) return;
    const auto fits = [](int inset) { return inset >= 0 && inset <= MaxSafeInset; };
    // Each inset is tested alone before the two are added, which also keeps the sum at 2048 or
    // less, far from overflow. Zero is valid and means no inset on that side.
    if (!fits(req->top) || !fits(req->bottom)) {
        Core::ZLog::E(TAG, "OnSafeAreaChanged; an inset below 0 or above " + std::to_string(MaxSafeInset) +
                               " pixels; dropped");
        return;
    }
    // Insets that cover the whole screen would leave the controls no room.
    if (req->top + req->bottom >= Engine::DesignSpace::ScreenHeight()) {
        Core::ZLog::E(TAG, "OnSafeAreaChanged; the insets cover the whole " +
                               std::to_string(Engine::DesignSpace::ScreenHeight()) +
                               " px height of the screen; dropped");
        return;
    }
    // The screens and the board lay out again on their next frame.
    Engine::DesignSpace::SetSafeAreaPixels(req->top, req->bottom);
}

}  // namespace Velkgame::Host
