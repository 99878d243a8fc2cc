/*
 * Runs the bonus screen around its task cells: the daily total, the countdown, the finger and the
 * vertical layout. Opening the screen and a day change rewrite the texts and the finger through
 * Refresh, while Update renews only the countdown and restacks the cells. The cells fill and hide
 * themselves; this code reads just their active state and height.
 */
#include "tlb/TimeLimitBonusUI.h"

#include <cstdio>

#include "ClientDataManager.h"
#include "FrameTime.h"
#include "GameObject.h"
#include "cat/PanelSupport.h"
#include "events/DayChangeEvent.h"
#include "events/EventManager.h"
#include "format/MoneyText.h"
#include "format/NumberFormat.h"
#include "widgets/RectTransform.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {

// Counts down to the midnight that ends the day of `now`, with part seconds cut off. At 21:58:30
// there are 7290 seconds left: 7290 / 3600 = 2, 121 % 60 = 1 and 7290 % 60 = 30, giving
// "02:01:30". Exactly at midnight it gives "24:00:00".
std::string TimeLimitBonusUI::CountdownText(Engine::Ticks now)
{
    const Engine::Ticks left = Engine::MidnightOf(now) + Engine::TicksPerDay - now;
    const long long seconds = left / Engine::TicksPerSecond;
    char text[64];  // room for any 64-bit count, so the text is never cut
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

void TimeLimitBonusUI::OnUIAwake()
{
    RedUIBase::OnUIAwake();
    _countdownTxt = ChildComponent<Engine::UI::Text>("panel/countdownTxt");
    _dailyTotalTxt = ChildComponent<Engine::UI::Text>("panel/totalCard/dailyTotalTxt");
    _finger = Child("panel/cells/dailyDrawCell/finger");
    _cells = Child("panel/cells");
    Core::EventManager::Subscribe<Core::DayChangeEvent>(this,
                                                        Core::EventHandler::Bind<&TimeLimitBonusUI::OnDayChange>(this));
}

void TimeLimitBonusUI::Refresh()
{
    Screens::Panels::SetText(_dailyTotalTxt,
                             Core::MoneyText::Digits(Core::NumberFormat::Fixed(
                                 Economy::ClientDataManager::CurrencyManager().WithdrawMoneyDailyTotal(), 2)));
    RefreshCountdown();
    // The first normal gear not yet withdrawn: point at the daily draw.
    Screens::Panels::SetShown(_finger, Economy::ClientDataManager::TlbDailyDrawManager().Progress() == 1);
}

void TimeLimitBonusUI::RefreshCountdown()
{
    Screens::Panels::SetText(_countdownTxt, CountdownText(Engine::Clock::Now()));
}

void TimeLimitBonusUI::Update()
{
    _timer += static_cast<float>(Engine::Time::deltaTime);
    // The timer restarts from 0 and drops the excess, so the interval runs slightly over a second.
    // No error builds up in the text, because each refresh reads the clock.
    if (_timer > 1.0f) {
        RefreshCountdown();
        _timer = 0;
    }
    // Done every frame because a cell changes its own active state in InitData without telling
    // this screen.
    StackCells();
}

// Each shown cell moves the next one down by its height plus the spacing: after a first cell 200
// high at 0, the next shown one sits at 216. Only y is set; x keeps its value.
void TimeLimitBonusUI::StackCells() const
{
    if (!_cells) return;
    float top = 0;
    for (int i = 0; i < _cells->ChildCount(); ++i) {
        Engine::GameObject* cell = _cells->GetChild(i);
        auto* rect = cell->GetComponent<Engine::UI::RectTransform>();
        if (!rect || !cell->ActiveSelf()) continue;
        rect->SetAnchoredPosition({rect->anchoredPosition().x, top});
        top += rect->layout.sizeDelta.y + CellSpacing;
    }
}

void TimeLimitBonusUI::OnButtonClickEvent(int arg)
{
    Core::UIBase::OnButtonClickEvent(arg);
    if (arg == Close) DestroySelf();
}

}  // namespace Velkgame::Screens
