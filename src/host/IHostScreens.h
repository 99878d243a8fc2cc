// What the host bridge shows of the screens above it, and what the economy
// above the bridge opens through the same door: the floating tip, the
// loading mask, the agreement pages, the login screen after a logout, the
// red-point and draw-point reward popups and a bonus track's withdraw
// confirmation. Declared here, in the lowest layer that shows them; the
// composition root installs it once (Seam<IHostScreens>). The bridge calls
// it through HostScreens, which keeps the bridge's own rules in front of it
// (the tip's cut, no return to a login screen already open, the unread
// save's tip once); the economy's EconomyScreens calls it for its popups.
#pragma once

#include <string>

#include "ClientWithdrawType.h"

namespace Velkgame::Host {

class IHostScreens {
public:
    virtual ~IHostScreens() = default;

    virtual void ShowTip(std::string text) = 0;
    // The mask screen, when there is one, activated or deactivated.
    virtual void ShowLoadingMask() = 0;
    virtual void HideLoadingMask() = 0;
    // textType: 1 the user agreement, 2 the privacy terms.
    virtual void OpenAgreement(int textType) = 0;
    // The login screen as a logout leaves it (no new host initialisation).
    virtual void OpenLoginAfterLogout() = 0;
    // The popup that announces `num` red points.
    virtual void OpenRedPointGetUI(int num) = 0;
    // The popup that announces `num` draw points.
    virtual void OpenDrawPointGetUI(int num) = 0;
    // The withdraw confirmation for the current gear of the track of that kind.
    virtual void OpenWithdrawPrepareUI(Records::ClientWithdrawType withdrawType) = 0;
};

}  // namespace Velkgame::Host
