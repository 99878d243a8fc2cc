#include "wheel/CashLotteryUI.h"

#include <memory>
#include <string>

#include "ChanceGames.h"
#include "ClientDataManager.h"
#include "FullRateHold.h"
#include "Random.h"
#include "Strings.h"
#include "audio/AudioManager.h"
#include "cat/PanelSupport.h"
#include "common/SimpleTipsUI.h"
#include "feel/PlayFeel.h"
#include "log/ZLog.h"
#include "wheel/CashLotteryUIUpCell.h"
#include "wheel/LotteryCursorPath.h"
#include "widgets/RectTransform.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {
namespace {

constexpr double BlinkSeconds = 0.2;
constexpr double ReducedMotionHoldSeconds = 0.4;
constexpr int Blinks = 4;

Engine::UI::RectTransform* RectOf(Engine::GameObject* object)
{
    return object ? object->GetComponent<Engine::UI::RectTransform>() : nullptr;
}

// Folds a cursor value into 0..7. The added n covers negative values, whose remainder in C++ is
// not positive: -1 gives (-1 + 8) % 8 = 7, while 27 gives 3.
std::size_t CellOf(int cursor)
{
    constexpr int n = CashLotteryUI::CellCount;
    return static_cast<std::size_t>((cursor % n + n) % n);
}

}  // namespace

void CashLotteryUI::OnUIAwake()
{
    RedUIBase::OnUIAwake();
    _cursor = Child("panel/board/cursor");
    _leftNumText = ChildComponent<Engine::UI::Text>("panel/board/drawBtn/leftNumTMP");
    _mergeLeftTMP = ChildComponent<Engine::UI::Text>("panel/mergeLeftTMP");
    _closeBtn = Child("panel/closeBtn");
    for (int i = 0; i < CellCount; ++i) {
        Engine::GameObject* cell = Child("panel/board/cell" + std::to_string(i));
        _cellObjects[static_cast<std::size_t>(i)] = cell;
        _upCells[static_cast<std::size_t>(i)] = cell ? cell->GetComponent<CashLotteryUIUpCell>() : nullptr;
    }
}

void CashLotteryUI::OnUIOpen()
{
    if (_isInAnimation) return;  // opened again from a task jump mid-draw
    auto& lottery = Economy::ClientDataManager::DailyCashLotteryManager();
    const Economy::WheelRows::List& rows = lottery.LotteryTableList();
    for (std::size_t i = 0; i < _upCells.size() && i < rows.size(); ++i) {
        if (_upCells[i]) _upCells[i]->Init(*rows[i]);
    }
    // A table with fewer rows leaves the rest of the board empty.
    for (std::size_t i = rows.size(); i < _cellObjects.size(); ++i) Screens::Panels::SetShown(_cellObjects[i], false);
    Screens::Panels::SetShown(_cursor, false);
    Screens::Panels::SetText(_mergeLeftTMP,
                             Engine::Strings::Format("lottery.merge_left", {std::to_string(lottery.LeftMergeNum())}));
    RefreshLeftNum();
    Screens::Panels::SetShown(_closeBtn, true);
}

void CashLotteryUI::OnUIDestroy()
{
    // Closed by code mid-draw (a log-out, a jump): the draw is still paid.
    _prize.Settle();
}

void CashLotteryUI::RefreshLeftNum()
{
    const int left = Economy::ClientDataManager::DailyCashLotteryManager().LeftNum();
    Screens::Panels::SetText(_leftNumText, Engine::Strings::Format("lottery.left", {std::to_string(left)}));
}

void CashLotteryUI::OnButtonClickEvent(int arg)
{
    Core::UIBase::OnButtonClickEvent(arg);
    switch (arg) {
    case Close: DestroySelf(); break;
    case Draw:
        if (_isInAnimation) break;
        if (Economy::ClientDataManager::DailyCashLotteryManager().IsLotteryAvaliable()) {
            gameObject()->StartRoutine(StartLottery());
        } else {
            SimpleTipsUI::TipMessage("$tip.no_draws");
        }
        break;
    default: break;
    }
}

// The cell under the cursor shows the cursor in place of its background;
// the cell it leaves gets its background back. While the cursor is hidden
// (before a draw, during a blink) the cell keeps its background.
void CashLotteryUI::SetCursorIndex(int v)
{
    const bool cursorShown = _cursor && _cursor->ActiveSelf();
    // The old cell is restored before the new one is hidden: when both values fold to the same
    // cell, the other order would leave its background showing.
    if (CashLotteryUIUpCell* old = _upCells[CellOf(_cursorIndex)]) old->SetBackgroundShown(true);
    if (CashLotteryUIUpCell* cell = _upCells[CellOf(v)]) cell->SetBackgroundShown(!cursorShown);
    // Kept unfolded, so CursorIndex can answer 30 for cell 6.
    _cursorIndex = v;
    auto* cursorRect = RectOf(_cursor);
    auto* cellRect = RectOf(_cellObjects[CellOf(v)]);
    if (cursorRect && cellRect) cursorRect->SetAnchoredPosition(cellRect->anchoredPosition());
}

Engine::Routine CashLotteryUI::StartLottery()
{
    _isInAnimation = true;
    Screens::Panels::SetShown(_closeBtn, false);
    const std::shared_ptr<const Records::WheelTableDataItem> r =
        Economy::ClientDataManager::DailyCashLotteryManager().Roll();
    if (!r) {
        Core::ZLog::E(TAG, "StartLottery; 空表");
        EndDraw();
        co_return;
    }
    const int targetCell = r->Id - 1;
    // A row without a cell would send the cursor round for ever.
    if (targetCell < 0 || targetCell >= CellCount) {
        Core::ZLog::E(TAG, "StartLottery; no cell for lottery row " + std::to_string(r->Id));
        EndDraw();
        co_return;
    }
    _prize.Arm(this, [r] { PayRow(*r); });

    Screens::Panels::SetShown(_cursor, true);
    if (Core::PlayFeel::IsReducedMotion()) {
        // Straight onto the result, held a moment so the player sees it.
        SetCursorIndex(targetCell);
        co_await Engine::WaitSeconds(ReducedMotionHoldSeconds);
        _prize.Settle();
        EndDraw();
        co_return;
    }
    int c = Engine::Random::Range(0, CellCount + 1);
    SetCursorIndex(c);
    co_await Engine::WaitSeconds(BlinkSeconds);
    for (int blink = 1; blink <= Blinks; ++blink) {
        Screens::Panels::SetShown(_cursor, false);
        co_await Engine::WaitSeconds(BlinkSeconds);
        Screens::Panels::SetShown(_cursor, true);
        if (blink < Blinks) co_await Engine::WaitSeconds(BlinkSeconds);
    }

    const int speedUp = Engine::Random::Range(4, 8);
    const int race = Engine::Random::Range(16, 24);
    {
        // The race's steps are short and uneven: at the idle rate they would
        // land on a coarse grid of frames and the cursor would stutter.
        const Engine::FullRateHold fullRate;
        for (const LotteryCursorStep& step : BuildLotteryCursorPath(c, targetCell, speedUp, race)) {
            co_await Engine::WaitSeconds(step.wait);
            Core::AudioManager::PlaySound(Core::AudioSoundCode::lottery_tick);
            SetCursorIndex(step.cursor);
        }
    }
    co_await Engine::WaitSeconds(1);

    // Paid here unless the game went to the background mid-draw and paid then.
    _prize.Settle();
    EndDraw();
}

void CashLotteryUI::EndDraw()
{
    Screens::Panels::SetShown(_closeBtn, true);
    RefreshLeftNum();
    _isInAnimation = false;
}

void CashLotteryUI::PayRow(const Records::WheelTableDataItem& td) { CatPlay::ChanceGames::PayLotteryRow(td); }

}  // namespace Velkgame::Screens
