/*
 * Presents one withdrawal amount as a toggle and links it with the screen's selection. InitData
 * looks up the row and derives from its type, its gear and the number of withdrawals left whether
 * the cell is masked, badged and selectable. Selection runs both ways: Start sets the toggle from
 * the screen's selected cell, and switching the toggle on reports this cell to the screen.
 */
#include "withdraw/WithdrawInfoCell.h"

#include <string>

#include "ClientDataManager.h"
#include "GameObject.h"
#include "RedCurrencyUtils.h"
#include "Strings.h"
#include "format/MoneyText.h"
#include "format/NumberFormat.h"
#include "log/ZLog.h"
#include "widgets/Text.h"
#include "widgets/Toggle.h"
#include "withdraw/WithdrawInfoUI.h"

namespace Velkgame::Screens {
namespace {

// Answers null if the child or the component is missing; `root` must not be null.
template <class T>
T* ComponentAt(Engine::GameObject* root, std::string_view path)
{
    Engine::GameObject* child = root->Find(path);
    return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

void WithdrawInfoCell::Awake()
{
    _toggle = gameObject()->GetComponent<Engine::UI::Toggle>();
    _amountTxt = ComponentAt<Engine::UI::Text>(gameObject(), "amountTxt");
    _badge = gameObject()->Find("badge");
    _leftTxt = ComponentAt<Engine::UI::Text>(gameObject(), "badge/leftTxt");
    _mask = gameObject()->Find("mask");
    _extraTxt = ComponentAt<Engine::UI::Text>(gameObject(), "extraTxt");
    // The mask and extraTxt are optional and not checked here; the code that uses them skips them
    // when absent.
    if (!_toggle || !_amountTxt || !_badge || !_leftTxt) {
        Core::ZLog::E(TAG, gameObject()->Name() + ": the cell needs a Toggle, amountTxt, badge and badge/leftTxt");
    }
    if (_toggle) _toggle->onValueChanged = [this](bool on) { OnToggle(on); };
}

// InitData does not set the toggle's on state itself, so it is matched to the screen's selection
// here. Before InitData has given the cell a screen, the toggle is left as it is.
void WithdrawInfoCell::Start()
{
    if (_toggle && _screen) _toggle->SetIsOn(_screen->SelectedCell() == this);
}

void WithdrawInfoCell::InitData(int withdrawId, WithdrawInfoUI* screen)
{
    _withdrawId = withdrawId;
    _screen = screen;
    const auto td = Economy::RedCurrencyUtils::GetWithdrawTableDataItem(withdrawId);
    if (!td) {
        Core::ZLog::E(TAG, "InitData; 空表; withdrawId=" + std::to_string(withdrawId));
        // A cell without a row is hidden, not left with old texts; a later InitData with a valid
        // id shows it again.
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (_toggle) _toggle->joinGroup = true;
    if (_amountTxt)
        _amountTxt->SetText(Core::MoneyText::Digits(Core::NumberFormat::General(td->CashOutMoneyDouble, 7)));

    bool selectable = false;
    if (td->CashOutType == static_cast<int>(Records::ClientWithdrawType::Speical)) {
        const int left = Economy::ClientDataManager::TlbSpecialDrawManager().SpecialWithdrawDailyLeftNum();
        if (_leftTxt) _leftTxt->SetText(Engine::Strings::Format("withdraw.left", {std::to_string(left)}));
        // Here only the number left decides: with 0 left the cell is masked and cannot be chosen.
        // The badge stays off until the toggle is switched on.
        selectable = left > 0;
        SetMaskShown(left <= 0);
        SetBadgeShown(false);
        if (_extraTxt) {
            _extraTxt->SetText(Engine::Strings::Format(
                "withdraw.extra",
                {std::to_string(Economy::ClientDataManager::CurrencyManager().SpecialWithdrawDailyLimit())}));
        }
    } else {
        const Economy::ClientTlbDailyDrawManager& daily = Economy::ClientDataManager::TlbDailyDrawManager();
        const int left = daily.GetNormalWithdrawGearLeftNum(td->Gear);
        if (_leftTxt) _leftTxt->SetText(Engine::Strings::Format("withdraw.left", {std::to_string(left)}));
        const auto current = daily.WithdrawTd();
        // With no current row the gear counts as 0, so any row with a positive gear takes the last
        // branch below.
        const int currentGear = current ? current->Gear : 0;
        // With current gear 3, a gear 2 cell is masked and stays unselectable whatever is left.
        // Gear 3 is made the screen's selection and gets the badge, even with none left. Gear 4 is
        // unmasked without a badge. Gears 3 and 4 can be chosen only while withdrawals are left.
        if (td->Gear < currentGear) {
            SetMaskShown(true);
            SetBadgeShown(false);
        } else if (td->Gear == currentGear) {
            selectable = left > 0;
            if (screen) screen->SetSelectedCell(this);
            SetMaskShown(false);
            SetBadgeShown(true);
        } else {
            selectable = left > 0;
            SetMaskShown(false);
            SetBadgeShown(false);
        }
    }
    // Set last, once a branch has decided; `selectable` starts as false, so a branch that does not
    // set it locks the toggle.
    if (_toggle) _toggle->interactable = selectable;
}

// Reads the toggle's state as InitData left it; false without a toggle.
bool WithdrawInfoCell::IsSelectable() const { return _toggle && _toggle->interactable; }

// Switching off only hides the badge and does not clear the screen's selection; the next cell
// switched on replaces it.
void WithdrawInfoCell::OnToggle(bool on)
{
    if (on && _screen) _screen->SetSelectedCell(this);
    SetBadgeShown(on);
}

void WithdrawInfoCell::SetBadgeShown(bool shown) const
{
    if (_badge) _badge->SetActive(shown);
}

void WithdrawInfoCell::SetMaskShown(bool shown) const
{
    if (_mask) _mask->SetActive(shown);
}

}  // namespace Velkgame::Screens
