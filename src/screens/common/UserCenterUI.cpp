/*
 * Fills the account labels on each open and routes the clicks: 0 closes the screen, the other
 * known values go to SdkManager. OnUIAwake has to run before OnUIOpen, since a label not yet bound
 * is skipped.
 */
#include "common/UserCenterUI.h"

#include "SdkManager.h"
#include "UserManager.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {

void UserCenterUI::OnUIAwake()
{
    _userNameTMP = ChildComponent<Engine::UI::Text>("panel/userNameTMP");
    _userIdTMP = ChildComponent<Engine::UI::Text>("panel/userIdTMP");
}

void UserCenterUI::OnUIOpen()
{
    // Read again on each open, so a changed id shows the next time.
    if (_userIdTMP) _userIdTMP->SetText(Host::UserManager::UserID());
    // The account data has no user name yet; the label stays empty until it does.
    if (_userNameTMP) _userNameTMP->SetText("");
}

void UserCenterUI::OnButtonClickEvent(int arg)
{
    Core::UIBase::OnButtonClickEvent(arg);
    switch (arg) {
    case Close: DestroySelf(); break;
    case Feedback: Host::SdkManager::ShowFeedbackPage(); break;
    case Privacy: Host::SdkManager::ShowPrivacyPage(); break;
    case Protocol: Host::SdkManager::ShowProtocolPage(); break;
    case LogOut: Host::SdkManager::FakeLogout(); break;
    default: break;
    }
}

}  // namespace Velkgame::Screens
