/*
 * Runs the login flow and switches the screen between its idle and busy panels. A normal opening
 * goes through host init and login; a user id leads on to the game's loading sequence, while an
 * empty one brings back the idle panel. From there, or straight after a logout, the button starts
 * WeChat binding, which ends in the same check of the user id. The loading sequence comes from the
 * opener, and the screen destroys itself when that has finished.
 */
#include "login/LoginUI.h"

#include <utility>

#include "Input.h"
#include "SdkManager.h"
#include "UserManager.h"
#include "common/SimpleTipsUI.h"
#include "log/ZLog.h"
#include "ui/UIManager.h"
#include "widgets/Text.h"
#include "widgets/Toggle.h"

namespace Velkgame::Screens {
namespace {

// The account data answers the default user until the server's arrives, so
// an empty id is the only "no user" there is.
bool HasUserId() { return !Host::UserManager::UserID().empty(); }

}  // namespace

void LoginUI::Open(bool isFromLogout, LoadGameRoutine loadGame)
{
    Core::UIExtraParamPtr param = Core::UIExtraParam::GetInstance();
    param->PutExtra("isFromLogout", isFromLogout);
    param->PutExtra("loadGame", std::move(loadGame));
    Core::UIManager::OpenUI(Core::UINameCode::LoginUI, std::move(param));
}

void LoginUI::OnUIAwake()
{
    _todoPanel = Child("todoPanel");
    _doingPanel = Child("doingPanel");
    _userTMP = ChildComponent<Engine::UI::Text>("todoPanel/userTMP");
    _loadingTMP = ChildComponent<Engine::UI::Text>("doingPanel/loadingTMP");
    _userToggle = ChildComponent<Engine::UI::Toggle>("todoPanel/userToggle");
    if (_userToggle) _userToggle->onValueChanged = [this](bool) { OnToggleValueChangedEvent(); };
}

void LoginUI::OnUIStart()
{
    Core::ZLog::D(TAG, "OnUIStart");
    // The agreement starts unticked, so the player has to tick it before the button will start the
    // binding.
    if (_userToggle) _userToggle->SetIsOn(false);
    Core::UIManager::OpenUI(Core::UINameCode::GlobalClickEffectUI);
}

void LoginUI::OnUIOpen()
{
    // Kept here: the host's answers that start the loading may come later.
    _loadGame = ExtraParam().GetExtra<LoadGameRoutine>("loadGame");
    // The busy panel is up before the host is asked for anything; the logout branch below takes it
    // down again at once.
    StartLoadingText();
    if (!ExtraParam().GetExtra<bool>("isFromLogout")) {
        Core::ZLog::D(TAG, "Init");
        Host::SdkManager::Init({this, [this] { OnInit(); }});
    } else {
        Core::ZLog::D(TAG, "Re,Login");
        StopLoadingText();
    }
}

void LoginUI::OnInit()
{
    Core::ZLog::D(TAG, "OnInit");
    Host::SdkManager::ShowAdSplash();
    // Login is requested right after the splash call, without waiting for a callback from it.
    Host::SdkManager::Login({this, [this] { OnLogin(); }});
}

void LoginUI::OnLogin()
{
    Core::ZLog::D(TAG, "OnLogin");
    if (HasUserId()) {
        Core::ZLog::D(TAG, "[LoginUI] OnLogin; Has UserId;");
        StartLoadGame();
    } else {
        Core::ZLog::D(TAG, "[LoginUI] OnLogin; UserId==null;");
        StopLoadingText();
    }
}

void LoginUI::OnButtonClickEvent(int arg)
{
    Core::UIBase::OnButtonClickEvent(arg);
    // The argument is not examined, so each button event reaching this screen counts as the login
    // button. A missing toggle is treated as not agreed.
    if (_userToggle && _userToggle->isOn()) {
        gameObject()->StartRoutine(StartWeChatBinding());
    } else {
        SimpleTipsUI::TipMessage(std::string(AgreementTip));
    }
}

Engine::Routine LoginUI::StartWeChatBinding()
{
    Core::ZLog::D(TAG, "StartWeChatBinding;");
    StartLoadingText();
    // Awaited so that the mask is already open when the host answers; OnBindWeChat or LoadGame
    // closes it again.
    co_await Core::UIManager::OpenUIAsync(Core::UINameCode::LoadingMaskUI);
    Host::SdkManager::BindWeChat({this, [this] { OnBindWeChat(); }});
}

void LoginUI::OnBindWeChat()
{
    if (HasUserId()) {
        Core::ZLog::D(TAG, "OnBindWeChat; Has UserId");
        StartLoadGame();
    } else {
        Core::ZLog::D(TAG, "OnBindWeChat; UserId==null;");
        // Without an id the flow returns to the idle panel, where the player can press the button
        // again.
        StopLoadingText();
        Core::UIManager::CloseUI(Core::UINameCode::LoadingMaskUI);
    }
}

void LoginUI::StartLoadGame()
{
    Core::ZLog::D(TAG, "StartLoadGame");
    gameObject()->StartRoutine(LoadGame());
}

Engine::Routine LoginUI::LoadGame()
{
    Core::ZLog::D(TAG, "LoadGame");
    StartLoadingText();
    if (!_loadGame) {
        Core::ZLog::E(TAG, "LoadGame; the screen was opened without a loading sequence");
        co_return;
    }
    // The screen stays alive and busy until the whole sequence has ended, since this routine runs
    // on its game object.
    co_await _loadGame();
    // The destruction takes effect at the end of the frame, so the steps
    // below still run and the binding path's mask is hidden.
    DestroySelf();
    StopLoadingText();
    Core::UIManager::CloseUI(Core::UINameCode::LoadingMaskUI);
}

void LoginUI::ShowBusy(bool busy)
{
    if (_todoPanel) _todoPanel->SetActive(!busy);
    if (_doingPanel) _doingPanel->SetActive(busy);
}

// The busy panel's own active flag is the only record of the state; without that panel the answer
// is false.
bool LoginUI::IsBusy() const { return _doingPanel && _doingPanel->ActiveSelf(); }

void LoginUI::StartLoadingText()
{
    // The flow can start the dots while they are already running, as when LoadGame follows
    // OnUIOpen, so the old loop is stopped first. Two loops would both advance the shared index.
    if (_loadingTextHandle) gameObject()->StopRoutine(_loadingTextHandle);
    _loadingTextHandle = gameObject()->StartRoutine(LoadingText());
    ShowBusy(true);
}

void LoginUI::StopLoadingText()
{
    ShowBusy(false);
    if (_loadingTextHandle) gameObject()->StopRoutine(_loadingTextHandle);
    _loadingTextHandle = {};
}

Engine::Routine LoginUI::LoadingText()
{
    // The label keeps its former text for the first half second. The index is a member, so a
    // restarted loop carries on from the step it had reached.
    co_await Engine::WaitSeconds(0.5);
    for (;;) {
        if (_loadingTMP) _loadingTMP->SetText(std::string(_loadingStrArr[static_cast<std::size_t>(_loadingStrIndex)]));
        // With four texts the index runs 0, 1, 2, 3 and back to 0.
        _loadingStrIndex = (_loadingStrIndex + 1) % static_cast<int>(_loadingStrArr.size());
        co_await Engine::WaitSeconds(0.5);
    }
}

void LoginUI::Update() { TestLinkTap(); }

void LoginUI::TestLinkTap()
{
    Engine::Vec2 point;
    // The mouse is tested first and touch only if it gave no press, so one frame handles at most
    // one tap.
    if (Engine::Input::GetMouseButtonDown(0)) {
        Core::ZLog::D(TAG, "GetMouseDown");
        point = Engine::Input::MousePosition();
    } else if (Engine::Input::TouchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::PointerPhase::Down) {
        Core::ZLog::D(TAG, "TouchPhaseBegan");
        point = Engine::Input::GetTouch(0).position;
    } else {
        return;
    }
    // Links only answer while the sentence shows.
    if (!_userTMP || !_userTMP->IsActiveAndEnabled()) return;
    // A null link means that the tap missed both links in the sentence.
    const std::string* link = _userTMP->LinkAt(point);
    if (!link) return;
    if (*link == "user") Host::SdkManager::ShowProtocolPage();
    else if (*link == "privacy")
        Host::SdkManager::ShowPrivacyPage();
}

}  // namespace Velkgame::Screens
