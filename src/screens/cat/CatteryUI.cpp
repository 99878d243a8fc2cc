/*
 * Fills the cattery panel in two halves, so that an event redraws just the half it concerns.
 * Waking binds the widgets and subscribes to both events, the start draws everything once, and
 * from then on cat data events redraw the level, speeds and bonuses while fish data events redraw
 * the progress. Both halves read the managers afresh and keep no figures of their own. Without a
 * current cattery row either half logs an error and leaves its widgets as they were.
 */
#include "cat/CatteryUI.h"

#include <string>

#include "CatManager.h"
#include "FishManager.h"
#include "GoldUtils.h"
#include "MouseCatch.h"
#include "Strings.h"
#include "cat/PanelSupport.h"
#include "events/EventManager.h"
#include "format/NumberFormat.h"
#include "log/ZLog.h"
#include "ui/UIManager.h"
#include "widgets/ProgressBar.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {
namespace {

using Core::EventHandler;
using Core::NumberFormat;

}  // namespace

void CatteryUI::Open() { Core::UIManager::OpenUI(Core::UINameCode::CatteryUI); }

void CatteryUI::OnUIAwake()
{
    _levelTMP = ChildComponent<Engine::UI::Text>("panel/levelBadge/levelTMP");
    _fishSpeedTMP = ChildComponent<Engine::UI::Text>("panel/fishSpeedRow/fishSpeedTMP");
    _mouseSpeedTMP = ChildComponent<Engine::UI::Text>("panel/mouseSpeedRow/mouseSpeedTMP");
    _fishBonusTMP = ChildComponent<Engine::UI::Text>("panel/fishBonusRow/fishBonusTMP");
    _mouseBonusTMP = ChildComponent<Engine::UI::Text>("panel/mouseBonusRow/mouseBonusTMP");
    _desTMP = ChildComponent<Engine::UI::Text>("panel/desTMP");
    _progressTMP = ChildComponent<Engine::UI::Text>("panel/progressTMP");
    _progressBar = ChildComponent<Engine::UI::ProgressBar>("panel/progressBar");
    _leftTMP = ChildComponent<Engine::UI::Text>("panel/leftRow/leftTMP");
    // Subscribed after the widgets are bound, because both handlers write to them as soon as an
    // event arrives.
    Core::EventManager::Subscribe<Core::CatDataChangeEvent>(this,
                                                            EventHandler::Bind<&CatteryUI::OnCatDataChangeEvent>(this));
    Core::EventManager::Subscribe<Core::FishDataChangeEvent>(this,
                                                             EventHandler::Bind<&CatteryUI::OnFishDataChangeEvent>(
                                                                 this));
}

void CatteryUI::OnUIStart()
{
    RefreshCatPart();
    RefreshFishPart();
}

// Neither handler looks at its event: it is just a signal, and the values come from the managers,
// so several events in a row end in the same picture as one.
void CatteryUI::OnCatDataChangeEvent(Core::EventBase&) { RefreshCatPart(); }
void CatteryUI::OnFishDataChangeEvent(Core::EventBase&) { RefreshFishPart(); }

void CatteryUI::RefreshCatPart()
{
    Cat::CatManager& cats = Cat::CatManager::Instance();
    const auto td = cats.GetCatteryTableDataItem();
    if (!td) {
        Core::ZLog::E(TAG, "OnGoldDataChangeEvent; td==null");
        return;
    }
    Panels::SetText(_levelTMP, "Lv." + std::to_string(td->Level));
    Panels::SetText(_fishSpeedTMP, cats.AutoFishOutputSumPerSecText());
    // At the daily cap the board catches nothing until the day turns.
    const bool dayCaught = CatPlay::MouseCatch::IsDayCaught();
    // Both branches must be std::string: the constant is a string_view, which does not turn into a
    // string by itself.
    Panels::SetText(_mouseSpeedTMP,
                    dayCaught ? std::string(DayCaughtSpeedText) : cats.AutoMouseMaxOutputSumPerSecText());
    Panels::SetText(_fishBonusTMP, std::to_string(td->GoldPercentage) + "%");
    Panels::SetText(_mouseBonusTMP, std::to_string(td->RpPercentage) + "%");
    // Uses the same dayCaught value as the speed row, read once above, so the two texts cannot
    // disagree within one refresh.
    Panels::SetText(_desTMP, dayCaught ? std::string(DayCaughtText)
                                       : Engine::Strings::TableText("TableCattery", td->Id, "RpDes", td->RpDes));
}

void CatteryUI::RefreshFishPart()
{
    Cat::CatManager& cats = Cat::CatManager::Instance();
    // A guard only: the current row is not used further, since the progress is measured against
    // the row of the next level.
    if (!cats.GetCatteryTableDataItem()) {
        Core::ZLog::E(TAG, "OnGoldDataChangeEvent; td==null");
        return;
    }
    const auto next = cats.GetNextLevelCatteryTableDataItem();
    // No next row means the last level: the panel shows a full bar with nothing left, and returns
    // before the division, which needs the next row's Condition.
    if (!next) {
        Panels::SetText(_progressTMP, "100%");
        if (_progressBar) _progressBar->SetValue(1);
        Panels::SetText(_leftTMP, "0");
        return;
    }
    const double acc = Cat::FishManager::Instance().FishAccNum();
    const double condition = next->Condition;
    // With 500 fish earned and a Condition of 2000 the ratio is 0.25: the text is formatted from
    // 25, the bar gets 0.25 and the remainder below is 1500. The bar runs from 0 to 1, the text to
    // 100.
    Panels::SetText(_progressTMP, NumberFormat::Custom(acc / condition * 100, " #") + "%");
    if (_progressBar) _progressBar->SetValue(static_cast<float>(acc / condition));
    Panels::SetText(_leftTMP, Cat::GoldUtils::ConvertNumAbbreviation(condition - acc));
}

void CatteryUI::OnButtonClickEvent(int arg)
{
    // The base class sees each click first. After that only 0 closes the panel; other arguments
    // leave it open.
    UIBase::OnButtonClickEvent(arg);
    if (arg == 0) DestroySelf();
}

}  // namespace Velkgame::Screens
