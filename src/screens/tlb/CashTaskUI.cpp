/*
 * Shows the cash task's current gear and passes the player's presses on. Opening the screen and
 * both bus events run one refresh, which reads the task manager and sorts the task into
 * collecting, ready to submit or received. The video and withdraw buttons only start a request;
 * the handler does not redraw, so the display changes at the next refresh.
 */
#include "tlb/CashTaskUI.h"

#include <string>

#include "ClientDataManager.h"
#include "GameObject.h"
#include "SdkManager.h"
#include "StatisticUtils.h"
#include "cat/PanelSupport.h"
#include "events/CashTaskVideoPointUpdateEvent.h"
#include "events/DayChangeEvent.h"
#include "events/EventManager.h"
#include "format/MoneyText.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {

using Screens::Panels::SetShown;
using Screens::Panels::SetText;

void CashTaskUI::OnUIAwake()
{
    RedUIBase::OnUIAwake();
    _progressTxt = ChildComponent<Engine::UI::Text>("panel/step1/progressTxt");
    _awardTxt = ChildComponent<Engine::UI::Text>("panel/step2/awardTxt");
    _doingBtn = Child("panel/step1/doingBtn");
    _doneBtn = Child("panel/step1/doneBtn");
    _withdrawBtn = Child("panel/step2/withdrawBtn");
    _step1Mask = Child("panel/step1/mask");
    _step2Mask = Child("panel/step2/mask");
    // The offline edition pays nowhere: its step asks for a withdrawal, which is recorded.
    if (Host::SdkManager::IsLocalDebug)
        SetText(ChildComponent<Engine::UI::Text>("panel/step2/caption"), "$cashtask.request");
}

void CashTaskUI::OnUIEnable()
{
    // The connections are kept because OnUIDisable releases them through this array; each event
    // has its own slot.
    _whileShown[0] = Core::EventManager::Connect<Core::CashTaskVideoPointUpdateEvent>(
        Core::EventHandler::Bind<&CashTaskUI::OnCashTaskUpdate>(this));
    _whileShown[1] =
        Core::EventManager::Connect<Core::DayChangeEvent>(Core::EventHandler::Bind<&CashTaskUI::OnDayChange>(this));
}

void CashTaskUI::OnUIDisable()
{
    for (Engine::Connection& connection : _whileShown) connection.Release();
}

void CashTaskUI::Refresh()
{
    const Economy::ClientTlbCashTaskManager& task = Economy::ClientDataManager::TlbCashTaskManager();
    // Checked before anything is drawn, as there is no further gear to show once all are finished.
    if (task.IsAllFinished()) {
        // Destroyed directly: at the first open the UI manager registers the
        // screen only after OnUIOpen, so asking it to destroy would miss.
        Engine::GameObject::Destroy(gameObject());
        return;
    }
    // With 2 videos watched of 5 this reads 2/5, with only the 2 coloured.
    SetText(_progressTxt, "<color=#E05F4A>" + std::to_string(task.TaskCondValueCurrent()) + "</color>/" +
                              std::to_string(task.TaskCondValueMax()));
    const auto gear = task.WithdrawTd();
    // Without a gear the amount shown is 0.
    const float money = gear ? gear->CashOutMoneyDouble : 0.0f;
    SetText(_awardTxt, Core::MoneyText::Yuan(money, Screens::Panels::PlainNumber(money)));
    const bool received = task.IsAwardReceived();
    // Exactly one of three states holds: received, ready to submit, or collecting. Received wins
    // over the other two, so a paid gear is not offered again even if its count is full.
    const bool canSubmit = !received && task.IsTaskCanSubmit();
    const bool collecting = !received && !canSubmit;
    // Collecting veils only step 2 and ready to submit veils only step 1. Once the award is
    // received, both are veiled and all three buttons are hidden.
    SetShown(_step1Mask, !collecting);
    SetShown(_step2Mask, !canSubmit);
    SetShown(_doingBtn, collecting);
    SetShown(_doneBtn, canSubmit);
    // Also shown while collecting, when step 2 is still veiled.
    SetShown(_withdrawBtn, !received);
}

void CashTaskUI::OnButtonClickEvent(int arg)
{
    Core::UIBase::OnButtonClickEvent(arg);
    switch (arg) {
    case Close: DestroySelf(); break;
    case Video: Host::SdkManager::PlayCashTaskVideoAd(Host::StatisticUtils::VideoLocation::CashTaskUI); break;
    case Withdraw: Economy::ClientDataManager::TlbCashTaskManager().RequestSubmitTask(); break;
    default: break;
    }
}

}  // namespace Velkgame::Screens
