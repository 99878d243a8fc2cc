/*
 * Shows one task from the adapter on the same object and forwards button clicks to that adapter.
 * CellData finds the adapter and writes the cell's back pointer into it; from then on the
 * adapter's events reach InitData through RefreshCell and refill the whole cell. Start makes the
 * first fill, so the link normally exists before a player can click.
 */
#include "tlb/TLBCell.h"

#include <string>

#include "GameObject.h"
#include "audio/AudioManager.h"
#include "cat/PanelSupport.h"
#include "log/ZLog.h"
#include "tlb/TLBCellData.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {

using Screens::Panels::SetShown;
using Screens::Panels::SetText;

void TLBCell::Awake()
{
    using Screens::Panels::Node;
    using Screens::Panels::Widget;
    _desTxt = Widget<Engine::UI::Text>(gameObject(), "desTxt");
    _nameTxt = Widget<Engine::UI::Text>(gameObject(), "nameTxt");
    _moneyTxt = Widget<Engine::UI::Text>(gameObject(), "moneyTxt");
    _progressTxt = Widget<Engine::UI::Text>(gameObject(), "progressTxt");
    _receivedMask = Node(gameObject(), "receivedMask");
    _doingBtn = Node(gameObject(), "doingBtn");
    _waitBtn = Node(gameObject(), "waitBtn");
    _doneBtn = Node(gameObject(), "doneBtn");
}

// Only a successful lookup is cached, so a null result is tried again on the next call. Setting
// Cell is what lets the adapter refresh this cell; without it RefreshCell does nothing.
TLBCellData* TLBCell::CellData()
{
    if (!_cellData) {
        _cellData = gameObject()->GetComponent<TLBCellData>();
        if (_cellData) _cellData->Cell = this;
    }
    return _cellData;
}

void TLBCell::InitData()
{
    TLBCellData* data = CellData();
    if (!data) {
        Core::ZLog::E(TAG, "限时任务项没有挂数据; 隐藏之");
        gameObject()->SetActive(false);
        return;
    }
    SetText(_desTxt, data->TaskDes());
    SetText(_nameTxt, data->TaskName());
    SetText(_moneyTxt, data->TaskAwardDes());
    SetText(_progressTxt, std::to_string(data->GetCurrentTaskCounter()) + "/" + std::to_string(data->CondValue()));
    // Everything is hidden before the switch shows at most one button, so a move from Doing to
    // Wait leaves no old button behind.
    for (Engine::GameObject* view : {_receivedMask, _doingBtn, _waitBtn, _doneBtn}) SetShown(view, false);
    const Economy::TaskStateEnum state = data->GetCurrentTaskState();
    // A cell hidden as done shows again when a new day reopens its track.
    gameObject()->SetActive(state != Economy::TaskStateEnum::Done);
    switch (state) {
    case Economy::TaskStateEnum::Doing: SetShown(_doingBtn, true); break;
    case Economy::TaskStateEnum::Wait: SetShown(_waitBtn, true); break;
    case Economy::TaskStateEnum::Done: break;
    case Economy::TaskStateEnum::Todo: Core::ZLog::E(TAG, "不可能存在没接的任务"); break;
    }
}

void TLBCell::OnButtonClickEvent(int arg)
{
    // The click sounds even when there is no adapter to act on it.
    Core::AudioManager::PlaySound(Core::AudioSoundCode::click_1);
    TLBCellData* data = CellData();
    if (!data) return;
    switch (arg) {
    case Submit: data->RequestSubmitWaitedTask(); break;
    case Doing: data->JumpDoing(); break;
    default: break;
    }
}

}  // namespace Velkgame::Screens
