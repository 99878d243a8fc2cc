#include "host/HostScreens.h"

#include <string>

#include "core/ui/UIManager.h"
#include "screens/common/SimpleTipsUI.h"
#include "screens/login/AgreementUI.h"
#include "screens/login/LoadingMaskUI.h"
#include "screens/login/LoginUI.h"

namespace Velkgame::Core {
namespace {

// The reward popups have no screen class of their own yet; they open by
// code with the parameter their screens read.
void OpenWithNum(UINameCode code, const std::string& key, int num)
{
    UIExtraParamPtr param = UIExtraParam::GetInstance();
    param->PutExtra(key, num);
    UIManager::OpenUI(code, std::move(param));
}

}  // namespace

void HostScreens::TipMessage(std::string_view text) { SimpleTipsUI::TipMessage(std::string(text)); }

void HostScreens::ShowLoadingMask() { LoadingMaskUI::Show(); }

void HostScreens::HideLoadingMask() { LoadingMaskUI::Hide(); }

void HostScreens::OpenAgreement(int textType) { AgreementUI::Open(static_cast<AgreementUI::TextType>(textType)); }

void HostScreens::OpenRedPointGetUI(int num) { OpenWithNum(UINameCode::RedPointGetUI, "RedPoint", num); }

void HostScreens::OpenDrawPointGetUI(int num) { OpenWithNum(UINameCode::DrawPointGetUI, "DrawPoint", num); }

void HostScreens::DestroyAllAndOpenLoginAfterLogout()
{
    UIManager::DestroyAll();
    LoginUI::Open(true);
}

}  // namespace Velkgame::Core
