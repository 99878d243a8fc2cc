/*
 * Fills the gear cells and balance texts from the client data managers and keeps one action button
 * in step with the selected gear. Opening the screen, a draw-point change and a VIP change rebuild
 * it through Refresh; a red-point change rewrites the balance texts alone. Both routes, and a new
 * choice made through SetSelectedCell, end in UpdateButtonsState, which reads _selectedCell and
 * runs the withdraw check afresh. OnUIAwake resolves the child pointers, so it has to run before
 * the first Refresh.
 */
#include "withdraw/WithdrawInfoUI.h"

#include <string>

#include "BridgeEconomy.h"
#include "ClientDataManager.h"
#include "GameObject.h"
#include "RedCurrencyUtils.h"
#include "SdkManager.h"
#include "StatisticUtils.h"
#include "Strings.h"
#include "WithdrawCheck.h"
#include "common/SimpleHelpUI.h"
#include "common/SimpleTipsUI.h"
#include "events/CoreEvents.h"
#include "format/MoneyText.h"
#include "format/NumberFormat.h"
#include "log/ZLog.h"
#include "ui/UIManager.h"
#include "widgets/RectTransform.h"
#include "widgets/Template.h"
#include "widgets/Text.h"
#include "widgets/Toggle.h"
#include "withdraw/WithdrawInfoCell.h"

namespace Velkgame::Screens {
namespace {

// A null object is skipped, so one unresolved button does not keep the others from being switched.
void SetShown(Engine::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

}  // namespace

void WithdrawInfoUI::OnUIAwake()
{
    RedUIBase::OnUIAwake();
    _redPointTxt = ChildComponent<Engine::UI::Text>("body/balance/redPointTxt");
    _moneyTxt = ChildComponent<Engine::UI::Text>("body/balance/moneyTxt");
    _drawPointTxt = ChildComponent<Engine::UI::Text>("body/balance/drawCard/drawPointTxt");
    _costTxt = ChildComponent<Engine::UI::Text>("body/gears/costTxt");
    _normalContainer = Child("body/gears/normalCells");
    _specialCell = ChildComponent<WithdrawInfoCell>("body/gears/specialCell");
    _withdrawBtn = Child("actions/withdrawBtn");
    _drawPointVideoBtn = Child("actions/drawPointVideoBtn");
    _vipUpgradeBtn = Child("actions/vipUpgradeBtn");
    Core::EventManager::Subscribe<Core::RedPointUpdateEvent>(
        this, Core::EventHandler::Bind<&WithdrawInfoUI::OnRedPointUpdate>(this));
    Core::EventManager::Subscribe<Core::DrawPointUpdateEvent>(
        this, Core::EventHandler::Bind<&WithdrawInfoUI::OnDrawPointUpdate>(this));
    Core::EventManager::Subscribe<Core::UserVipUpdateEvent>(this,
                                                            Core::EventHandler::Bind<&WithdrawInfoUI::OnVipUpdate>(
                                                                this));
}

void WithdrawInfoUI::Refresh()
{
    // Every cell again: a withdrawal or a new VIP level moves the tracks on,
    // and the next gear must show (and be chosen) at once. A choice the
    // player made that is still open stays, and its toggle stays on.
    WithdrawInfoCell* chosen = _selectedCell;
    // The old choice is saved before this call because filling the cells can select the current
    // normal gear and so overwrite _selectedCell.
    InitNormalCells();
    InitSpecialCell();
    // The active test rules out a surplus cell: InitNormalCells hides it without giving it new
    // data, so its own state still describes an earlier gear.
    if (chosen && chosen->IsSelectable() && chosen->gameObject()->ActiveSelf()) SetSelectedCell(chosen);
    // Serves both outcomes, the restored choice and the one made while the cells were filled.
    if (_selectedCell && _selectedCell->Toggle()) _selectedCell->Toggle()->SetIsOn(true);
    UpdateDrawPoint();
    UpdateRedPoint();
}

// The cells form a pool that grows and never shrinks: missing ones are cloned, surplus ones hidden
// and kept. With 7 cells and 5 ids, cells 0 to 4 are filled again and cells 5 and 6 are hidden;
// with 8 ids one more is cloned first.
void WithdrawInfoUI::InitNormalCells()
{
    std::vector<int> ids;
    // The dictionary's iteration order decides which position a gear gets; its key is not used.
    for (const auto& [gear, id] : Economy::ClientDataManager::TlbDailyDrawManager().NormalWithdrawGearIdDict())
        ids.push_back(id);
    while (_normalCells.size() < ids.size()) {
        WithdrawInfoCell* cell = AddNormalCell();
        // Without this the loop would never end when cloning fails, since the size would stop
        // growing. The ids beyond the last cell then get no cell.
        if (!cell) break;
        _normalCells.push_back(cell);
    }
    for (std::size_t i = 0; i < _normalCells.size(); ++i) {
        if (i < ids.size()) {
            _normalCells[i]->InitData(ids[i], this);
        } else {
            _normalCells[i]->gameObject()->SetActive(false);
        }
    }
}

// Places the clone by the number of cells already held, so the caller has to append each cell
// before asking for the next, or two would land on the same spot.
WithdrawInfoCell* WithdrawInfoUI::AddNormalCell()
{
    const auto* prefabs = _normalContainer ? _normalContainer->GetComponent<Engine::UI::Prefabs>() : nullptr;
    Engine::GameObject* object = prefabs ? prefabs->Instantiate(NormalCellPrefab, _normalContainer) : nullptr;
    auto* cell = object ? object->GetComponent<WithdrawInfoCell>() : nullptr;
    // A missing container, prefab set, prefab or cell component all arrive here as a null cell.
    // Past this test object is non-null too, as the cell was taken from it.
    if (!cell) {
        Core::ZLog::E(TAG, "body/gears/normalCells has no prefab \"cell\" with a WithdrawInfoCell");
        return nullptr;
    }
    // Rows of CellsPerRow from the container's top left corner.
    if (auto* rect = object->GetComponent<Engine::UI::RectTransform>()) {
        // With 4 cells held, index 4 gives row 4 / 3 = 1 and column 4 % 3 = 1; a cell of 200 by
        // 100 then sits at x = 1 * (200 + 18) = 218 and y = 1 * (100 + 18) = 118.
        const int index = static_cast<int>(_normalCells.size());
        const Engine::Vec2 size = rect->layout.sizeDelta;
        const int row = index / CellsPerRow;
        const int column = index % CellsPerRow;
        rect->SetAnchoredPosition(
            {static_cast<float>(column) * (size.x + CellGap), static_cast<float>(row) * (size.y + CellGap)});
    }
    return cell;
}

void WithdrawInfoUI::InitSpecialCell()
{
    if (_specialCell) _specialCell->InitData(Economy::ClientDataManager::TlbSpecialDrawManager().WithdrawId(), this);
}

void WithdrawInfoUI::UpdateDrawPoint()
{
    if (_drawPointTxt)
        _drawPointTxt->SetText(std::to_string(Economy::ClientDataManager::CurrencyManager().DrawPoint()));
}

void WithdrawInfoUI::UpdateRedPoint()
{
    // Both texts come from this one reading, so the points and their money value belong to the
    // same balance.
    const float redPoint = Economy::ClientDataManager::CurrencyManager().RedPoint();
    if (_redPointTxt) _redPointTxt->SetText(Core::NumberFormat::Custom(redPoint, "0"));
    if (_moneyTxt) {
        const double money = Economy::RedCurrencyUtils::GetExchangeRMB(redPoint);
        _moneyTxt->SetText(
            Engine::Strings::Format("withdraw.about",
                                    {Core::MoneyText::Yuan(money, Core::NumberFormat::General(money, 7))}));
    }
    // Also the closing step of Refresh: the button is picked once the cells and the selection are
    // settled.
    UpdateButtonsState();
}

void WithdrawInfoUI::OnRedPointUpdate(Core::EventBase&) { UpdateRedPoint(); }

void WithdrawInfoUI::OnDrawPointUpdate(Core::EventBase&) { Refresh(); }

// A null cell clears the choice, after which UpdateButtonsState hides all three buttons.
void WithdrawInfoUI::SetSelectedCell(WithdrawInfoCell* cell)
{
    _selectedCell = cell;
    if (cell && _costTxt) {
        const auto td = Economy::RedCurrencyUtils::GetWithdrawTableDataItem(cell->WithdrawId());
        _costTxt->SetText(td ? std::to_string(td->CashOutCoin) : "");
    }
    UpdateButtonsState();
}

// Shows at most one button, and the order of the tests is the precedence: a gear short of both VIP
// allowance and draw points gets the VIP button. With no selection, or an id the table lacks, the
// three flags stay false and no button is shown.
void WithdrawInfoUI::UpdateButtonsState()
{
    bool withdraw = false, vipUpgrade = false, drawPointVideo = false;
    if (_selectedCell) {
        const auto td = Economy::RedCurrencyUtils::GetWithdrawTableDataItem(_selectedCell->WithdrawId());
        if (!td) {
            Core::ZLog::E(TAG,
                          "UpdateButtonsState; selectedCell空表; id=" + std::to_string(_selectedCell->WithdrawId()));
        } else {
            const Economy::WithdrawCheck check = Economy::CheckWithdraw(*td);
            if (check.vipAllowanceShort) {
                vipUpgrade = true;
            } else if (check.drawPointShort) {
                drawPointVideo = true;
            } else {
                withdraw = true;
            }
        }
    }
    SetShown(_withdrawBtn, withdraw);
    SetShown(_vipUpgradeBtn, vipUpgrade);
    SetShown(_drawPointVideoBtn, drawPointVideo);
}

// The gear's CashOutType picks the manager that submits; other types do nothing.
void WithdrawInfoUI::WithdrawSelected()
{
    const auto td =
        _selectedCell ? Economy::RedCurrencyUtils::GetWithdrawTableDataItem(_selectedCell->WithdrawId()) : nullptr;
    if (!td) return;
    if (td->CashOutType == static_cast<int>(Records::ClientWithdrawType::Speical)) {
        Economy::ClientDataManager::TlbSpecialDrawManager().RequestSubmitTask();
    } else if (td->CashOutType == static_cast<int>(Records::ClientWithdrawType::Normal)) {
        // RequestSubmitTask is not told which gear was chosen, so a later gear picked while an
        // earlier one is open has to be stopped here.
        if (Economy::CheckWithdraw(*td).earlierGearOpen) {
            SimpleTipsUI::TipMessage("$tip.previous_tier_first");
            return;
        }
        Economy::ClientDataManager::TlbDailyDrawManager().RequestSubmitTask();
    }
}

void WithdrawInfoUI::OnButtonClickEvent(int arg)
{
    Core::UIBase::OnButtonClickEvent(arg);
    switch (arg) {
    case Close: DestroySelf(); break;
    case HelpLevel: SimpleHelpUI::OpenHelpPanel(SimpleHelpUI::HelpIdEnum::WithdrawLevel); break;
    case HelpSpecial: SimpleHelpUI::OpenHelpPanel(SimpleHelpUI::HelpIdEnum::WithdrawSpeical); break;
    case History: Core::UIManager::OpenUI(Core::UINameCode::WithdrawHistoryUI); break;
    case Withdraw: WithdrawSelected(); break;
    // The VIP rises with every reward video: the same video as the VIP bar's.
    case VipUpgradeVideo:
        Host::SdkManager::PlayNormalVideoAd(Host::StatisticUtils::VideoLocation::NormalUserVipBar);
        break;
    case DrawPointVideo:
        Economy::BridgeEconomy::PlayDrawPointVideo(Host::StatisticUtils::VideoLocation::DPWithdrawInfo);
        break;
    default: break;
    }
}

}  // namespace Velkgame::Screens
