#include "host/HostScreens.h"

#include <string>

#include "core/log/ZLog.h"
#include "core/storage/StorageManager.h"
#include "core/ui/UIManager.h"
#include "host/Utf8Prefix.h"
#include "screens/common/SimpleTipsUI.h"
#include "screens/login/AgreementUI.h"
#include "screens/login/LoadingMaskUI.h"
#include "screens/login/LoginUI.h"
#include "screens/red/DrawPointGetUI.h"
#include "screens/red/RedPointGetUI.h"

namespace Velkgame::Core {
void HostScreens::TipMessage(std::string_view text)
{
    if (text.size() > MaxTipBytes) {
        ZLog::W("[HostScreens]",
                "TipMessage; a tip of " + std::to_string(text.size()) + " bytes cut to " + std::to_string(MaxTipBytes));
        text = Utf8Prefix(text, MaxTipBytes);
    }
    SimpleTipsUI::TipMessage(std::string(text));
}

void HostScreens::ShowLoadingMask() { LoadingMaskUI::Show(); }

void HostScreens::HideLoadingMask() { LoadingMaskUI::Hide(); }

void HostScreens::OpenAgreement(int textType) { AgreementUI::Open(static_cast<AgreementUI::TextType>(textType)); }

void HostScreens::OpenRedPointGetUI(int num) { RedPointGetUI::Open(num); }

void HostScreens::OpenDrawPointGetUI(int num) { DrawPointGetUI::Open(num); }

void HostScreens::DestroyAllAndOpenLoginAfterLogout()
{
    UIManager::DestroyAll();
    LoginUI::Open(true);
}

void HostScreens::ReturnToLoginIfPlaying()
{
    if (!UIManager::IsUIOpen(UINameCode::LoginUI)) DestroyAllAndOpenLoginAfterLogout();
}

void HostScreens::TipUnreadSave()
{
    if (StorageManager::TakeUnreadNotice()) SimpleTipsUI::TipMessage(std::string(UnreadSaveTip));
}

}  // namespace Velkgame::Core
