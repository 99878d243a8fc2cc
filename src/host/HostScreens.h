// The screens the bridge opens, shows or destroys: the floating tip, the
// loading mask, the agreement page, the two reward popups and the login
// screen after a logout. The bridge's own rules stay here (a host tip cut
// to its byte limit, no return to a login screen already open, the unread
// save's tip once); the screens are reached through the one IHostScreens
// seam, which the composition root installs.
#pragma once

#include <cstddef>
#include <string_view>

namespace Velkgame::Host {

class HostScreens {
public:
    // A tip is one or two lines; the host's texts are cut to this many bytes.
    static constexpr std::size_t MaxTipBytes = 240;
    static constexpr std::string_view UnreadSaveTip = "tip.save_unread";
    static constexpr std::string_view UnsavedTip = "tip.save_failed";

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
    // The same while the game is being played (the login screen is not
    // open): the screens of another user's session cannot stay.
    static void ReturnToLoginIfPlaying();
    // The tip that a saved record could not be read, once, if one was not.
    static void TipUnreadSave();
    // The tip that a save failed, once per session, if one did.
    static void TipUnsavedSave();
};

}  // namespace Velkgame::Host
