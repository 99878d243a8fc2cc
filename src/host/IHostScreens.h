// What the host bridge shows of the screens above it: the floating tip, the
// loading mask, the agreement pages and the login screen after a logout.
// The composition root installs it (Seam<IHostScreens>); the bridge calls
// it through HostScreens, which keeps the bridge's own rules (the tip's cut,
// whether a login screen is already up).
#pragma once

#include <string>

namespace Velkgame::Core {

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
};

}  // namespace Velkgame::Core
