#include "red/DepositUI.h"

#include "ClientDataManager.h"
#include "GlobalParamManager.h"
#include "SdkManager.h"
#include "StatisticUtils.h"
#include "common/SimpleTipsUI.h"
#include "events/CoreEvents.h"
#include "format/NumberFormat.h"
#include "widgets/Text.h"

namespace Velkgame::Core {

void DepositUI::OnUIAwake()
{
    RedUIBase::OnUIAwake();
    _numTxt = ChildComponent<Engine::UI::Text>("panel/numTxt");
    _hintTxt = ChildComponent<Engine::UI::Text>("panel/hintTxt");
    _receivedBtn = Child("panel/receivedBtn");
    _saveBtn = Child("panel/saveBtn");
    _toReceiveBtn = Child("panel/toReceiveBtn");
    EventManager::Subscribe<DepositPointUpdateEvent>(this, EventHandler::Bind<&DepositUI::OnDepositPointUpdate>(this));
    SdkManager::ShowAdNativeBanner();
}

void DepositUI::OnUIDestroy() { SdkManager::HideAdNativeBanner(); }

void DepositUI::Refresh()
{
    auto& currency = ClientDataManager::CurrencyManager();
    if (_numTxt) _numTxt->SetText("+" + NumberFormat::Fixed(currency.DepositRMB(), 2));
    if (_hintTxt) {
        _hintTxt->SetText("每观看1个视频可存入" + std::to_string(GlobalParamManager::Instance().Deposit_Video_Rate()) +
                          "红包币~");
    }
    const bool received = currency.IsDepositReceived();
    if (_receivedBtn) _receivedBtn->SetActive(received);
    if (_saveBtn) _saveBtn->SetActive(received);
    if (_toReceiveBtn) _toReceiveBtn->SetActive(!received);
}

void DepositUI::OnButtonClickEvent(int arg)
{
    UIBase::OnButtonClickEvent(arg);
    switch (arg) {
    case Close: DestroySelf(); break;
    case SaveByVideo: SdkManager::PlayNormalVideoAd(StatisticUtils::VideoLocation::NormalDeposit); break;
    case Exchange: ClientDataManager::CurrencyManager().LocalRequestExchangeDeposit(); break;
    case Received: SimpleTipsUI::TipMessage("明日方可领取"); break;
    default: break;
    }
}

}  // namespace Velkgame::Core
