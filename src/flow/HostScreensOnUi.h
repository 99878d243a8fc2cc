// The host bridge's screens and the red-packet popups, opened on the screen
// classes: what the composition root installs behind the host layer's
// IHostScreens and IRewardPopups seams.
#pragma once

#include <string>

#include "IHostScreens.h"
#include "IRewardPopups.h"

namespace Velkgame::Core {

class HostScreensOnUi final : public IHostScreens {
public:
    void ShowTip(std::string text) override;
    void ShowLoadingMask() override;
    void HideLoadingMask() override;
    void OpenAgreement(int textType) override;
    void OpenLoginAfterLogout() override;
};

class RewardPopupsOnUi final : public IRewardPopups {
public:
    void OpenRedPointGetUI(int num) override;
    void OpenDrawPointGetUI(int num) override;
    void OpenWithdrawPrepareUI(ClientWithdrawType withdrawType) override;
};

}  // namespace Velkgame::Core
