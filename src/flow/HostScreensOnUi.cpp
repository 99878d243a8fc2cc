/*
 * Forwards the host layer's requests for tips, the loading mask, login, agreement and reward
 * popups to the static methods of the screen classes, keeping no state of its own.
 */
#include "flow/HostScreensOnUi.h"

#include <utility>

#include "screens/common/SimpleTipsUI.h"
#include "screens/login/AgreementUI.h"
#include "screens/login/LoadingMaskUI.h"
#include "screens/login/LoginUI.h"
#include "screens/red/DrawPointGetUI.h"
#include "screens/red/RedPointGetUI.h"
#include "screens/withdraw/WithdrawPrepareUI.h"

namespace Velkgame::Core {

void HostScreensOnUi::ShowTip(std::string text) { SimpleTipsUI::TipMessage(std::move(text)); }

void HostScreensOnUi::ShowLoadingMask() { LoadingMaskUI::Show(); }

void HostScreensOnUi::HideLoadingMask() { LoadingMaskUI::Hide(); }

// The host layer passes a plain number, which must match a value of AgreementUI::TextType; it is
// cast unchecked.
void HostScreensOnUi::OpenAgreement(int textType) { AgreementUI::Open(static_cast<AgreementUI::TextType>(textType)); }

// True marks the return after a logout; Main opens the same screen with false at start-up.
void HostScreensOnUi::OpenLoginAfterLogout() { LoginUI::Open(true); }

void RewardPopupsOnUi::OpenRedPointGetUI(int num) { RedPointGetUI::Open(num); }

void RewardPopupsOnUi::OpenDrawPointGetUI(int num) { DrawPointGetUI::Open(num); }

void RewardPopupsOnUi::OpenWithdrawPrepareUI(ClientWithdrawType withdrawType) { WithdrawPrepareUI::Open(withdrawType); }

}  // namespace Velkgame::Core
