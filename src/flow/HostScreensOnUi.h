// What the host bridge and the economy show, opened on the screen classes:
// what the composition root installs behind the host layer's IHostScreens
// seam.
#pragma once

#include <string>

#include "IHostScreens.h"

namespace Velkgame::Flow {

class HostScreensOnUi final : public Host::IHostScreens {
public:
    void ShowTip(std::string text) override;
    void ShowLoadingMask() override;
    void HideLoadingMask() override;
    void OpenAgreement(int textType) override;
    void OpenLoginAfterLogout() override;
    void OpenRedPointGetUI(int num) override;
    void OpenDrawPointGetUI(int num) override;
    void OpenWithdrawPrepareUI(Records::ClientWithdrawType withdrawType) override;
};

}  // namespace Velkgame::Flow
