/*
 * Draws the task rows and pays for finished tasks. The view keeps the rows and gives the scroll
 * list a callback that binds the row at an index to a cell. The cell remembers the task's id,
 * reads its counter and state from the task manager and shows the parts that belong to that state.
 * A claim checks the state again, then either submits the task together with its fish or hands the
 * task to the red packet screen.
 */
#include "task/GameTaskScrollView.h"

#include <string>

#include "CatManager.h"
#include "FishManager.h"
#include "GameObject.h"
#include "GoldUtils.h"
#include "Strings.h"
#include "TaskManager.h"
#include "audio/AudioManager.h"
#include "cat/BoardBridge.h"
#include "cat/PanelSupport.h"
#include "cat/RpAwardUI.h"
#include "log/ZLog.h"
#include "storage/StorageManager.h"
#include "widgets/Image.h"
#include "widgets/ScrollList.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {
namespace {

// Matched against a row's AwardType.
constexpr int AwardRedPoint = 1;
constexpr int AwardFish = 2;
// The reward icons in the game's one inline sheet (docs/art.md): the red
// packet is its picture 1 and the fish its picture 0.
constexpr int RedPointSprite = 1;
constexpr int FishSprite = 0;

// The cat price times the row's award number: a price of 500 and an AwardNum of 3 pay 1500. The
// cell's text and the payout each call this, so each uses the price at its own moment.
double FishReward(const Records::TaskTableDataItem& row)
{
    return Cat::CatManager::Instance().WaitingCatPrice() * static_cast<double>(row.AwardNum);
}

}  // namespace

void GameTaskScrollViewCell::Awake()
{
    using Screens::Panels::Node;
    using Screens::Panels::Widget;
    _desTxt = Widget<Engine::UI::Text>(gameObject(), "desTxt");
    _iconTxt = Widget<Engine::UI::Text>(gameObject(), "iconTxt");
    _moneyTxt = Widget<Engine::UI::Text>(gameObject(), "moneyTxt");
    _progressTxt = Widget<Engine::UI::Text>(gameObject(), "progressTxt");
    _progressImg = Widget<Engine::UI::Image>(gameObject(), "progress/fill");
    _doingBg = Node(gameObject(), "doingBg");
    _waitBg = Node(gameObject(), "waitBg");
    _doneMask = Node(gameObject(), "doneMask");
    _doingBtn = Node(gameObject(), "doingBtn");
    _waitBtn = Node(gameObject(), "waitBtn");
    _doneBtn = Node(gameObject(), "doneBtn");
}

void GameTaskScrollViewCell::UpdateContent(const Records::TaskTableDataItem& row)
{
    using Screens::Panels::SetShown;
    using Screens::Panels::SetText;
    // Cells are reused for other rows, so a button press acts on the id bound last.
    _taskId = row.Id;
    SetText(_desTxt, Engine::Strings::TableText("TableTask", row.Id, "Des", row.Des));
    // Fish amounts scale with the cat price and are abbreviated; other awards show the table's
    // number as it is.
    SetText(_moneyTxt, row.AwardType == AwardFish ? "+" + Cat::GoldUtils::ConvertNumAbbreviation(FishReward(row))
                                                  : "+" + Screens::Panels::PlainNumber(row.AwardNum));
    SetText(_iconTxt, "<sprite=" + std::to_string(row.AwardType == AwardRedPoint ? RedPointSprite : FishSprite) + ">");

    Economy::TaskManager& tasks = Economy::TaskManager::Instance();
    const int counter = tasks.GetTaskCounterNum(row);
    const std::string target = std::to_string(row.CondValue);
    SetText(_progressTxt, std::to_string(counter) + "/" + target);
    if (_progressImg) {
        // A target of zero or less counts as full, which also avoids dividing by zero. A counter
        // of 3 against 4 fills 0.75; 6 against 4 gives 1.5, cut to 1 below.
        const float fill = row.CondValue > 0 ? static_cast<float>(counter) / static_cast<float>(row.CondValue) : 1.0f;
        _progressImg->style.fillAmount = fill < 0 ? 0 : (fill > 1 ? 1 : fill);
    }
    // A reused cell still shows the previous row's state, so all six views are hidden before the
    // current state's are shown.
    for (Engine::GameObject* view : {_doingBg, _waitBg, _doneMask, _doingBtn, _waitBtn, _doneBtn})
        SetShown(view, false);
    switch (tasks.GetTaskState(row.Id)) {
    case Economy::TaskStateEnum::Todo: Core::ZLog::E(TAG, "不可能存在没接的任务"); return;
    case Economy::TaskStateEnum::Doing:
        SetShown(_doingBtn, true);
        SetShown(_doingBg, true);
        break;
    case Economy::TaskStateEnum::Wait:
        SetShown(_waitBtn, true);
        SetShown(_waitBg, true);
        // Replaces the raw counter written above, which may have run past the target: 7/5 becomes
        // 5/5.
        SetText(_progressTxt, target + "/" + target);
        break;
    case Economy::TaskStateEnum::Done:
        SetShown(_doingBtn, true);
        SetShown(_doneMask, true);
        SetShown(_doneBtn, true);
        SetText(_progressTxt, target + "/" + target);
        break;
    }
}

void GameTaskScrollViewCell::OnButtonClickEvent(int arg)
{
    Core::AudioManager::PlaySound(Core::AudioSoundCode::click_1);
    switch (arg) {
    case Jump: Economy::TaskManager::Instance().JumpDoing(_taskId); break;
    // The rain starts from the cell itself when the button was not found.
    case Claim: ClaimTask(_taskId, Screens::Panels::ScreenCentre(_doingBtn ? _doingBtn : gameObject())); break;
    default: break;
    }
}

// Static and driven only by the task id and a screen position, so it reads the task's state afresh
// instead of relying on what a cell last displayed.
void GameTaskScrollViewCell::ClaimTask(int taskId, Engine::Vec2 from)
{
    Economy::TaskManager& tasks = Economy::TaskManager::Instance();
    const auto row = tasks.GetTaskTableDataItem(taskId);
    // A second press in the same frame, or a press on a cell whose task was
    // claimed elsewhere, finds the task no longer waiting and pays nothing.
    if (!row || tasks.GetTaskState(taskId) != Economy::TaskStateEnum::Wait) {
        Core::ZLog::W(TAG, "ClaimTask; not waiting; taskId=" + std::to_string(taskId));
        return;
    }
    if (row->AwardType == AwardFish) {
        // Worked out once, before the submit, so the amount saved and the amount passed to the
        // rain are the same.
        const double fish = FishReward(*row);
        {
            // The submitted task and the fish it pays are written together.
            Core::StorageManager::WriteBatch batch;
            tasks.SubmitTask(taskId);
            Cat::FishManager::Instance().IncreaseNum(fish);
            Cat::FishManager::Instance().SaveData();
        }
        // Started after the batch's scope has closed, so the animation is not part of the write.
        Screens::BoardBridge::FishRain(from, fish);
        return;
    }
    // Nothing is submitted in this branch; the task id goes to the red packet screen.
    if (row->AwardType == AwardRedPoint) Screens::RpAwardUI::OpenTaskSubmit(taskId);
}

// Sets up the cell binding even if no rows have been given yet.
void GameTaskScrollView::Awake() { List(); }

Engine::UI::ScrollList* GameTaskScrollView::List()
{
    // Found on first use: the screen fills the list from its own Awake,
    // which runs before this component's.
    if (_list) return _list;
    _list = gameObject()->GetComponent<Engine::UI::ScrollList>();
    if (!_list) {
        Core::ZLog::E("[GameTaskScrollView]", gameObject()->Name() + ": no ScrollList on the list node");
        // The failure is not cached, so the next call looks for the list again.
        return nullptr;
    }
    // The callback reads `_items` when a cell is bound, not when it is installed, so later rows
    // need no new callback. The range check covers an index that the current rows no longer have.
    _list->bindCell = [this](Engine::GameObject* cell, int index) {
        auto* view = cell->GetComponent<GameTaskScrollViewCell>();
        if (view && index >= 0 && index < ItemCount()) view->UpdateContent(*_items[static_cast<std::size_t>(index)]);
    };
    return _list;
}

void GameTaskScrollView::UpdateItems(const std::vector<TaskRow>& items)
{
    // The rows are stored before the count is set, because binding a cell reads them.
    _items = items;
    if (Engine::UI::ScrollList* list = List()) list->SetItemCount(ItemCount());
}

GameTaskScrollViewCell* GameTaskScrollView::CellAt(int index) const
{
    // Reads the cached pointer, as a const method cannot call List(); until the list has been
    // found, the answer is null.
    Engine::GameObject* cell = _list ? _list->CellAt(index) : nullptr;
    return cell ? cell->GetComponent<GameTaskScrollViewCell>() : nullptr;
}

}  // namespace Velkgame::Screens
