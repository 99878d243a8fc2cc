#include "HostScreensOnUi.h"

#include <utility>

#include "LoadSequence.h"
#include "common/SimpleTipsUI.h"
#include "login/AgreementUI.h"
#include "login/LoadingMaskUI.h"
#include "login/LoginUI.h"
#include "red/DrawPointGetUI.h"
#include "red/RedPointGetUI.h"
#include "withdraw/WithdrawPrepareUI.h"

namespace Velkgame::Core {

void HostScreensOnUi::ShowTip(std::string text) { SimpleTipsUI::TipMessage(std::move(text)); }

void HostScreensOnUi::ShowLoadingMask() { LoadingMaskUI::Show(); }

void HostScreensOnUi::HideLoadingMask() { LoadingMaskUI::Hide(); }

void HostScreensOnUi::OpenAgreement(int textType) { AgreementUI::Open(static_cast<AgreementUI::TextType>(textType)); }

void HostScreensOnUi::OpenLoginAfterLogout() { LoginUI::Open(true, LoadSequence::LoadGameInstantly); }

void HostScreensOnUi::OpenRedPointGetUI(int num) { RedPointGetUI::Open(num); }

void HostScreensOnUi::OpenDrawPointGetUI(int num) { DrawPointGetUI::Open(num); }

void HostScreensOnUi::OpenWithdrawPrepareUI(ClientWithdrawType withdrawType) { WithdrawPrepareUI::Open(withdrawType); }

}  // namespace Velkgame::Core
