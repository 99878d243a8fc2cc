#include "host/HostScreens.h"

#include <string>

#include "core/ui/UIManager.h"
#include "engine/GameObject.h"

namespace Velkgame::Core {
namespace {

template <class T>
void OpenWith(UINameCode code, const std::string& key, T value)
{
    UIExtraParamPtr param = UIExtraParam::GetInstance();
    param->PutExtra(key, std::move(value));
    UIManager::OpenUI(code, std::move(param));
}

void SetLoadingMaskActive(bool active)
{
    if (UIBase* mask = UIManager::GetUI(UINameCode::LoadingMaskUI)) mask->gameObject()->SetActive(active);
}

}  // namespace

void HostScreens::TipMessage(std::string_view text) { OpenWith(UINameCode::SimpleTipsUI, "text", std::string(text)); }

void HostScreens::ShowLoadingMask() { SetLoadingMaskActive(true); }

void HostScreens::HideLoadingMask() { SetLoadingMaskActive(false); }

void HostScreens::OpenAgreement(int textType) { OpenWith(UINameCode::AgreementUI, "type", textType); }

void HostScreens::OpenRedPointGetUI(int num) { OpenWith(UINameCode::RedPointGetUI, "RedPoint", num); }

void HostScreens::OpenDrawPointGetUI(int num) { OpenWith(UINameCode::DrawPointGetUI, "DrawPoint", num); }

void HostScreens::DestroyAllAndOpenLoginAfterLogout()
{
    UIManager::DestroyAll();
    OpenWith(UINameCode::LoginUI, "isFromLogout", true);
}

}  // namespace Velkgame::Core
