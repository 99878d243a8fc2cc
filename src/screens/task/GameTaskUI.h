// The game-task screen: the daily and the achievement tasks in two tabs
// (the selected tab's text in its colour, a red dot on a tab with a task to
// claim), listed waiting first, then in progress, then done, and refreshed
// on every task change.
#pragma once

#include <string_view>
#include <vector>

#include "TaskEnums.h"
#include "events/EventBase.h"
#include "red/RedUIBase.h"
#include "task/GameTaskScrollView.h"

namespace Engine::UI {
class Text;
}

namespace Velkgame::Screens {

class TabColors;

class GameTaskUI final : public RedUIBase {
public:
    static constexpr std::string_view TAG = "[GameTaskUI]";
    enum Arg { Close = 0, ShowDaily = 1, ShowAchievement = 2 };

    void OnButtonClickEvent(int arg) override;
    void Refresh();

    Economy::TaskMainTypeEnum DisplayType() const { return _displayType; }
    const std::vector<TaskRow>& ItemDatas() const { return _itemDatas; }
    GameTaskScrollView* ScrollView() const { return _scrollView; }

protected:
    void OnUIAwake() override;

private:
    // The bus takes one event class per handler; a new day resets the daily tasks.
    void OnGameTaskUpdate(Core::EventBase&) { Refresh(); }
    void OnDayChange(Core::EventBase&) { Refresh(); }
    void Select(Economy::TaskMainTypeEnum type);

    Engine::UI::Text* _dailyLabel = nullptr;
    Engine::UI::Text* _achievementLabel = nullptr;
    Engine::GameObject* _dailyOn = nullptr;
    Engine::GameObject* _achievementOn = nullptr;
    Engine::GameObject* _dailyRedPoint = nullptr;
    Engine::GameObject* _achievementRedPoint = nullptr;
    TabColors* _toggleColors = nullptr;
    GameTaskScrollView* _scrollView = nullptr;

    Economy::TaskMainTypeEnum _displayType = Economy::TaskMainTypeEnum::Game_Daily;
    std::vector<TaskRow> _itemDatas;
};

}  // namespace Velkgame::Screens
