// The game-task list: a recycling vertical list of task rows, each cell
// showing a task's description, reward, progress and the button of its
// state (go and do it, claim it, or done). Claiming pays fish at once (with
// the coin rain) or opens the task red packet, which pays red points.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Component.h"
#include "TaskTableDataItem.h"
#include "Vector.h"
#include "widgets/IButtonClickHandler.h"

namespace Engine::UI {
class Image;
class ScrollList;
class Text;
}  // namespace Engine::UI

namespace Velkgame::Screens {

using TaskRow = std::shared_ptr<const Records::TaskTableDataItem>;

// The list's context; it carries nothing of its own.
struct GameTaskScrollViewContext {};

class GameTaskScrollViewCell final : public Engine::Component, public Engine::UI::IButtonClickHandler {
public:
    static constexpr std::string_view TAG = "[GameTaskScrollViewCell]";
    enum Arg { Jump = 0, Claim = 1 };
    // Coins of the fish rain of a fish reward.
    static constexpr int FishRainCoins = 10;

    void UpdateContent(const Records::TaskTableDataItem& row);
    void OnButtonClickEvent(int arg) override;
    int TaskId() const { return _taskId; }

    // Pays a waiting fish task (the price of the next cat times AwardNum)
    // or opens its red packet; a task that is no longer waiting pays nothing.
    // `from`: where the fish rain starts, in screen pixels.
    static void ClaimTask(int taskId, Engine::Vec2 from);

protected:
    void Awake() override;

private:
    Engine::UI::Text* _desTxt = nullptr;
    Engine::UI::Text* _iconTxt = nullptr;
    Engine::UI::Text* _moneyTxt = nullptr;
    Engine::UI::Text* _progressTxt = nullptr;
    Engine::UI::Image* _progressImg = nullptr;
    Engine::GameObject* _doingBg = nullptr;
    Engine::GameObject* _waitBg = nullptr;
    Engine::GameObject* _doneMask = nullptr;
    Engine::GameObject* _doingBtn = nullptr;
    Engine::GameObject* _waitBtn = nullptr;
    Engine::GameObject* _doneBtn = nullptr;
    int _taskId = -1;
};

class GameTaskScrollView final : public Engine::Component {
public:
    // Replaces the rows shown.
    void UpdateItems(const std::vector<TaskRow>& items);
    int ItemCount() const { return static_cast<int>(_items.size()); }
    GameTaskScrollViewCell* CellAt(int index) const;
    GameTaskScrollViewContext& Context() { return _context; }

protected:
    void Awake() override;

private:
    Engine::UI::ScrollList* List();

    Engine::UI::ScrollList* _list = nullptr;
    std::vector<TaskRow> _items;
    GameTaskScrollViewContext _context;
};

}  // namespace Velkgame::Screens
