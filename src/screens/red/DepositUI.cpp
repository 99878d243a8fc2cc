/*
 * Shows the deposit and switches three buttons by whether today's exchange was made, all read from
 * the currency manager in Refresh. Opening the screen and each deposit-point event call Refresh.
 * The button handler does not redraw anything itself: a video or an exchange shows up here when
 * that event arrives. The native ad banner is tied to the screen's life, shown at awake and hidden
 * at destroy.
 */
#include "red/DepositUI.h"

#include "ClientDataManager.h"
#include "GlobalParamManager.h"
#include "SdkManager.h"
#include "StatisticUtils.h"
#include "Strings.h"
#include "common/SimpleTipsUI.h"
#include "events/CoreEvents.h"
#include "format/MoneyText.h"
#include "format/NumberFormat.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {

void DepositUI::OnUIAwake()
{
    RedUIBase::OnUIAwake();
    _numTxt = ChildComponent<Engine::UI::Text>("panel/numTxt");
    _hintTxt = ChildComponent<Engine::UI::Text>("panel/hintTxt");
    _receivedBtn = Child("panel/receivedBtn");
    _saveBtn = Child("panel/saveBtn");
    _toReceiveBtn = Child("panel/toReceiveBtn");
    Core::EventManager::Subscribe<Core::DepositPointUpdateEvent>(
        this, Core::EventHandler::Bind<&DepositUI::OnDepositPointUpdate>(this));
    Host::SdkManager::ShowAdNativeBanner();
}

// The banner is switched through SdkManager and is not a child of this screen, so it needs its own
// call to go away.
void DepositUI::OnUIDestroy() { Host::SdkManager::HideAdNativeBanner(); }

void DepositUI::Refresh()
{
    auto& currency = Economy::ClientDataManager::CurrencyManager();
    if (_numTxt) _numTxt->SetText("+" + Core::MoneyText::Digits(Core::NumberFormat::Fixed(currency.DepositRMB(), 2)));
    if (_hintTxt) {
        _hintTxt->SetText(
            Engine::Strings::Format("deposit.hint",
                                    {std::to_string(Tables::GlobalParamManager::Instance().Deposit_Video_Rate())}));
    }
    // Read once, so the three buttons agree with each other within one refresh.
    const bool received = currency.IsDepositReceived();
    if (_receivedBtn) _receivedBtn->SetActive(received);
    if (_saveBtn) _saveBtn->SetActive(received);
    if (_toReceiveBtn) _toReceiveBtn->SetActive(!received);
}

void DepositUI::OnButtonClickEvent(int arg)
{
    Core::UIBase::OnButtonClickEvent(arg);
    switch (arg) {
    case Close: DestroySelf(); break;
    case SaveByVideo: Host::SdkManager::PlayNormalVideoAd(Host::StatisticUtils::VideoLocation::NormalDeposit); break;
    case Exchange: Economy::ClientDataManager::CurrencyManager().LocalRequestExchangeDeposit(); break;
    case Received: SimpleTipsUI::TipMessage("$tip.claim_tomorrow"); break;
    default: break;
    }
}

}  // namespace Velkgame::Screens
