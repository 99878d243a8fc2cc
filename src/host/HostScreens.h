// The screens the bridge opens, shows or destroys, each opened through the
// UI manager with the parameters its screen reads: the floating tip, the
// loading mask, the agreement page, the two reward popups and the login
// screen after a logout.
#pragma once

#include <string_view>

namespace Velkgame::Core {

class HostScreens {
public:
    HostScreens() = delete;

    // SimpleTipsUI.TipMessage: the tips screen with "text".
    static void TipMessage(std::string_view text);
    // LoadingMaskUI.Show / Hide: the mask screen activated or deactivated
    // when there is one; nothing otherwise.
    static void ShowLoadingMask();
    static void HideLoadingMask();
    // AgreementUI.Open: "type" 1 the user agreement, 2 the privacy terms.
    static void OpenAgreement(int textType);
    // RedPointGetUI.Open / DrawPointGetUI.Open: "RedPoint" / "DrawPoint" = num.
    static void OpenRedPointGetUI(int num);
    static void OpenDrawPointGetUI(int num);
    // UIManager.DestroyAll, then LoginUI.Open(true): the screen half of a logout.
    static void DestroyAllAndOpenLoginAfterLogout();
};

}  // namespace Velkgame::Core
