/*
 * Holds the rows of the selected tab and passes them to the list view. On creation it finds its
 * widgets, subscribes to task and day changes and draws once. After that, either event or a change
 * of tab runs the same full refresh, which rebuilds the rows, the tab highlight and the red dots
 * from the task manager, so no partial update has to be kept in step.
 */
#include "task/GameTaskUI.h"

#include <string>

#include "TaskManager.h"
#include "cat/PanelSupport.h"
#include "common/TabColors.h"
#include "events/CoreEvents.h"
#include "events/DayChangeEvent.h"
#include "events/EventManager.h"
#include "log/ZLog.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {

void GameTaskUI::OnUIAwake()
{
    RedUIBase::OnUIAwake();
    _dailyLabel = ChildComponent<Engine::UI::Text>("panel/tabs/dailyTab/label");
    _achievementLabel = ChildComponent<Engine::UI::Text>("panel/tabs/achievementTab/label");
    _dailyOn = Child("panel/tabs/dailyTab/on");
    _achievementOn = Child("panel/tabs/achievementTab/on");
    _dailyRedPoint = Child("panel/tabs/dailyTab/RedPoint");
    _achievementRedPoint = Child("panel/tabs/achievementTab/RedPoint");
    _toggleColors = ChildComponent<TabColors>("panel/tabs");
    _scrollView = ChildComponent<GameTaskScrollView>("panel/list");
    // Subscribed after the widget lookups, since the handlers of both events run Refresh, which
    // uses those widgets.
    Core::EventManager::Subscribe<Core::GameTaskUpdateEvent>(this,
                                                             Core::EventHandler::Bind<&GameTaskUI::OnGameTaskUpdate>(
                                                                 this));
    Core::EventManager::Subscribe<Core::DayChangeEvent>(this, Core::EventHandler::Bind<&GameTaskUI::OnDayChange>(this));
    Refresh();
}

void GameTaskUI::Refresh()
{
    Economy::TaskManager& tasks = Economy::TaskManager::Instance();
    _itemDatas.clear();
    // Rows keep the order in which the manager returns the ids; no sorting is done here.
    for (int id : tasks.GetTaskIdList(_displayType)) {
        // An id without a table row is logged and left out, so no null row reaches the cells,
        // which dereference theirs unchecked.
        if (auto row = tasks.GetTaskTableDataItem(id)) {
            _itemDatas.push_back(std::move(row));
        } else {
            Core::ZLog::E(TAG, "RegenerateItemList; 空表; taskId=" + std::to_string(id));
        }
    }
    const bool daily = _displayType == Economy::TaskMainTypeEnum::Game_Daily;
    if (_toggleColors) {
        if (daily) {
            // The selected tab's label goes first and the other second; the branch below swaps
            // them.
            _toggleColors->Apply(_dailyLabel, _achievementLabel);
        } else {
            _toggleColors->Apply(_achievementLabel, _dailyLabel);
        }
    }
    Screens::Panels::SetShown(_dailyOn, daily);
    Screens::Panels::SetShown(_achievementOn, !daily);
    // The view copies the vector, so clearing it at the next refresh does not disturb the rows on
    // display.
    if (_scrollView) _scrollView->UpdateItems(_itemDatas);
    // Both dots are updated whichever tab is open, so a task waiting in the other tab still shows.
    Screens::Panels::SetShown(_dailyRedPoint,
                              tasks.HasTaskWaitForSubmit(static_cast<int>(Economy::TaskMainTypeEnum::Game_Daily)));
    Screens::Panels::SetShown(_achievementRedPoint, tasks.HasTaskWaitForSubmit(
                                                        static_cast<int>(Economy::TaskMainTypeEnum::Game_Achievement)));
}

void GameTaskUI::Select(Economy::TaskMainTypeEnum type)
{
    // Pressing the tab that is already open does not rebuild the list.
    if (type == _displayType) return;
    _displayType = type;
    Refresh();
}

void GameTaskUI::OnButtonClickEvent(int arg)
{
    Core::UIBase::OnButtonClickEvent(arg);
    switch (arg) {
    case Close: DestroySelf(); break;
    case ShowDaily: Select(Economy::TaskMainTypeEnum::Game_Daily); break;
    case ShowAchievement: Select(Economy::TaskMainTypeEnum::Game_Achievement); break;
    default: break;
    }
}

}  // namespace Velkgame::Screens
