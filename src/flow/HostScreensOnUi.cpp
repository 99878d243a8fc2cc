/*
 * Forwards each call of the host-facing screen interface to a static function of one screen class
 * and keeps no state of its own.
 */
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

namespace Velkgame::Flow {

void HostScreensOnUi::ShowTip(std::string text) { Screens::SimpleTipsUI::TipMessage(std::move(text)); }

void HostScreensOnUi::ShowLoadingMask() { Screens::LoadingMaskUI::Show(); }

void HostScreensOnUi::HideLoadingMask() { Screens::LoadingMaskUI::Hide(); }

void HostScreensOnUi::OpenAgreement(int textType)
{
    // The cast checks nothing, so the number must already match a TextType value; LocalHost sends
    // 1 for showProtocol and 2 for showPrivacy.
    Screens::AgreementUI::Open(static_cast<Screens::AgreementUI::TextType>(textType));
}

// The loading routine is handed over, not run here; Main::Start passes the same one, with false
// first.
void HostScreensOnUi::OpenLoginAfterLogout() { Screens::LoginUI::Open(true, LoadSequence::LoadGameInstantly); }

void HostScreensOnUi::OpenRedPointGetUI(int num) { Screens::RedPointGetUI::Open(num); }

void HostScreensOnUi::OpenDrawPointGetUI(int num) { Screens::DrawPointGetUI::Open(num); }

void HostScreensOnUi::OpenWithdrawPrepareUI(Records::ClientWithdrawType withdrawType)
{
    Screens::WithdrawPrepareUI::Open(withdrawType);
}

}  // namespace Velkgame::Flow
