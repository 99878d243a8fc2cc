#include "common/UserCenterUI.h"

#include "SdkManager.h"
#include "UserManager.h"
#include "widgets/Text.h"

namespace Velkgame::Core {

void UserCenterUI::OnUIAwake()
{
    _userNameTMP = ChildComponent<Engine::UI::Text>("panel/userNameTMP");
    _userIdTMP = ChildComponent<Engine::UI::Text>("panel/userIdTMP");
}

void UserCenterUI::OnUIOpen()
{
    if (_userIdTMP) _userIdTMP->SetText(UserManager::UserID());
    // The account data has no user name yet; the label stays empty until it does.
    if (_userNameTMP) _userNameTMP->SetText("");
}

void UserCenterUI::OnButtonClickEvent(int arg)
{
    UIBase::OnButtonClickEvent(arg);
    switch (arg) {
    case Close: DestroySelf(); break;
    case Feedback: SdkManager::ShowFeedbackPage(); break;
    case Privacy: SdkManager::ShowPrivacyPage(); break;
    case Protocol: SdkManager::ShowProtocolPage(); break;
    case LogOut: SdkManager::FakeLogout(); break;
    default: break;
    }
}

}  // namespace Velkgame::Core
