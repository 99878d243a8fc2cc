// The screens the bridge opens, shows or destroys: the floating tip, the
// loading mask, the agreement page, the two reward popups and the login
// screen after a logout. The bridge reaches the screen layer only here.
#pragma once

#include <string_view>

namespace Velkgame::Core {

class HostScreens {
public:
    HostScreens() = delete;

    static void TipMessage(std::string_view text);
    // The mask screen, when there is one, activated or deactivated.
    static void ShowLoadingMask();
    static void HideLoadingMask();
    // textType: 1 the user agreement, 2 the privacy terms.
    static void OpenAgreement(int textType);
    // RedPointGetUI / DrawPointGetUI with "RedPoint" / "DrawPoint" = num.
    static void OpenRedPointGetUI(int num);
    static void OpenDrawPointGetUI(int num);
    // UIManager.DestroyAll, then LoginUI.Open(true): the screen half of a logout.
    static void DestroyAllAndOpenLoginAfterLogout();
};

}  // namespace Velkgame::Core
