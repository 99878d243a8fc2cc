/*
 * Fills the seven-day sign-in panel from the sign manager. OnUIAwake looks up the widgets and
 * subscribes to the sign-video and day-change events; opening the panel and both events lead to
 * Refresh, which reads the manager anew and hands each gear to its day card through InitData. The
 * panel keeps no sign state of its own, so a click only sends a request or starts a video, and the
 * display changes with the next Refresh.
 */
#include "tlb/SignUI.h"

#include <algorithm>
#include <string>

#include "ClientDataManager.h"
#include "GameObject.h"
#include "SdkManager.h"
#include "StatisticUtils.h"
#include "Strings.h"
#include "cat/PanelSupport.h"
#include "common/SimpleTipsUI.h"
#include "events/CoreEvents.h"
#include "events/DayChangeEvent.h"
#include "events/EventManager.h"
#include "format/MoneyText.h"
#include "log/ZLog.h"
#include "widgets/ProgressBar.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {

using Screens::Panels::SetShown;
using Screens::Panels::SetText;

void SignUIItem::Awake()
{
    using Screens::Panels::Node;
    _bgNormal = Node(gameObject(), "bgNormal");
    _bgCurrent = Node(gameObject(), "bgCurrent");
    _iconOff = Node(gameObject(), "iconOff");
    _iconOn = gameObject()->Find("iconOn");
    _receiveMask = Node(gameObject(), "receiveMask");
    _amountTxt = Screens::Panels::Widget<Engine::UI::Text>(gameObject(), "amountTxt");
    _dayTxt = Screens::Panels::Widget<Engine::UI::Text>(gameObject(), "dayTxt");
}

// The card's place in the streak comes from comparing ids, so gear ids must rise with the days.
// With todayTaskId 3, gear 2 counts as earlier and is stamped, gear 3 is marked as current and
// gear 4 stays plain.
void SignUIItem::InitData(const Records::WithdrawTableDataItem& td, int todayTaskId, int day)
{
    const bool today = td.Id == todayTaskId;
    const bool earlier = td.Id < todayTaskId;
    const bool received = Economy::ClientDataManager::TlbSignManager().IsAwardReceived();
    SetShown(_bgCurrent, today);
    SetShown(_bgNormal, !today);
    // Earlier days are stamped on their id alone; only today's card depends on the received flag.
    SetShown(_receiveMask, earlier || (today && received));
    SetText(_amountTxt,
            Core::MoneyText::Yuan(td.CashOutMoneyDouble, Screens::Panels::PlainNumber(td.CashOutMoneyDouble)));
    SetText(_dayTxt, Engine::Strings::Format("sign.day", {std::to_string(day)}));
    // A card without an iconOn node keeps its off icon even on a received day, where the mask
    // still shows the difference.
    if (_iconOn) {
        const bool on = earlier || (today && received);
        SetShown(_iconOn, on);
        SetShown(_iconOff, !on);
    } else {
        SetShown(_iconOff, true);
    }
}

void SignUI::OnUIAwake()
{
    RedUIBase::OnUIAwake();
    // Node names count from 1 and the array from 0, so day1 lands in slot 0 and day7 in slot 6.
    // Refresh skips a slot that holds null.
    for (int i = 0; i < DayCount; ++i) {
        _cells[static_cast<std::size_t>(i)] = ChildComponent<SignUIItem>("panel/days/day" + std::to_string(i + 1));
    }
    _progressTxt = ChildComponent<Engine::UI::Text>("panel/progressTxt");
    _progressBar = ChildComponent<Engine::UI::ProgressBar>("panel/progressBar");
    _withdrawBtn = Child("panel/withdrawBtn");
    _videoBtn = Child("panel/videoBtn");
    _doneBtn = Child("panel/doneBtn");
    Core::EventManager::Subscribe<Core::SignVideoPointUpdateEvent>(this,
                                                                   Core::EventHandler::Bind<&SignUI::OnSignUpdate>(
                                                                       this));
    Core::EventManager::Subscribe<Core::DayChangeEvent>(this, Core::EventHandler::Bind<&SignUI::OnDayChange>(this));
}

void SignUI::Refresh()
{
    const Economy::ClientTlbSignManager& sign = Economy::ClientDataManager::TlbSignManager();
    const bool received = sign.IsAwardReceived();
    const bool canSubmit = sign.IsTaskCanSubmit();
    // The three conditions exclude each other, so one button is asked for at a time. Received
    // wins: if the task can also still be submitted, only the done button shows.
    SetShown(_doneBtn, received);
    SetShown(_withdrawBtn, !received && canSubmit);
    SetShown(_videoBtn, !received && !canSubmit);

    const auto& gears = sign.WithdrawTableDataList();
    // A short list is logged but not fatal. With 5 gears the loop below hides day6 and day7; gears
    // beyond the seventh are ignored.
    if (static_cast<int>(gears.size()) < DayCount) {
        Core::ZLog::E(TAG, "sign gears: " + std::to_string(gears.size()) + " of " + std::to_string(DayCount));
    }
    const int todayId = sign.WithdrawId();
    for (int i = 0; i < DayCount; ++i) {
        SignUIItem* cell = _cells[static_cast<std::size_t>(i)];
        if (!cell) continue;
        const bool hasGear = i < static_cast<int>(gears.size());
        cell->gameObject()->SetActive(hasGear);
        if (hasGear) cell->InitData(*gears[static_cast<std::size_t>(i)], todayId, i + 1);
    }

    const int target = sign.TaskCondValueMax();
    // Once the award is received the counter is pinned to the target, so the text reads like
    // "(3/3)" whatever the manager's counter says by then.
    const int current = received ? target : sign.TaskCondValueCurrent();
    if (_progressBar) {
        // A target of 0 counts as full, which also avoids the division. The casts keep the
        // fraction: 2 of 3 gives about 0.67, where integer division would give 0. A count of 5
        // against 3 is clamped to a full bar, while the text still shows "(5/3)".
        const float value = target > 0 ? static_cast<float>(current) / static_cast<float>(target) : 1.0f;
        _progressBar->SetValue(received ? 1.0f : std::clamp(value, 0.0f, 1.0f));
    }
    SetText(_progressTxt, "(" + std::to_string(current) + "/" + std::to_string(target) + ")");
}

void SignUI::OnButtonClickEvent(int arg)
{
    Core::UIBase::OnButtonClickEvent(arg);
    switch (arg) {
    case Close: DestroySelf(); break;
    case Withdraw: Economy::ClientDataManager::TlbSignManager().RequestSubmitTask(); break;
    case Video: Host::SdkManager::PlaySignVideoAd(Host::StatisticUtils::VideoLocation::SignUI); break;
    case Done: SimpleTipsUI::TipMessage("$sign.done_today"); break;
    default: break;
    }
}

}  // namespace Velkgame::Screens
