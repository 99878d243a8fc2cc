/*
 * Shows the withdrawal history through three cooperating components. The screen takes the rows
 * from UserManager and hands them to the scroll view, which keeps its own copy and sets the list's
 * item count; the list then asks for cells to be bound by index, and each cell writes its row's
 * texts. Opening the screen fills it from the held history and requests a new one, whose response
 * event fills it again.
 */
#include "withdraw/WithdrawHistoryUI.h"

#include <string>

#include "GameObject.h"
#include "SdkManager.h"
#include "Strings.h"
#include "UserManager.h"
#include "format/MoneyText.h"
#include "format/NumberFormat.h"
#include "log/ZLog.h"
#include "widgets/ScrollList.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {
namespace {

// Answers null if the child or its Text is missing; `root` itself must not be null.
Engine::UI::Text* LabelAt(Engine::GameObject* root, std::string_view path)
{
    Engine::GameObject* child = root->Find(path);
    return child ? child->GetComponent<Engine::UI::Text>() : nullptr;
}

}  // namespace

std::string_view WithdrawHistoryScrollViewCell::StatusText(int cashOutStatus)
{
    // Guards the array access: 8 is the last valid index, so -1 or 9 gives an empty text.
    if (cashOutStatus < 0 || cashOutStatus >= static_cast<int>(StatusTexts.size())) return "";
    return Engine::Strings::Shown(std::string(StatusTexts[static_cast<std::size_t>(cashOutStatus)]));
}

void WithdrawHistoryScrollViewCell::Awake()
{
    _amountTxt = LabelAt(gameObject(), "amountTxt");
    _dateTxt = LabelAt(gameObject(), "dateTxt");
    _statusTxt = LabelAt(gameObject(), "statusTxt");
    if (!_amountTxt || !_dateTxt || !_statusTxt) {
        Core::ZLog::E(WithdrawHistoryUI::TAG,
                      gameObject()->Name() + ": the cell needs amountTxt, dateTxt and statusTxt");
    }
}

void WithdrawHistoryScrollViewCell::Show(const Host::CashOutDetail& detail)
{
    if (_amountTxt) {
        // The amount is held in hundredths: 12345 becomes 123.45.
        const float money = static_cast<float>(detail.cashOutMoney) / 100.f;
        _amountTxt->SetText(
            Engine::Strings::Format("history.amount",
                                    {Core::MoneyText::Yuan(money, Core::NumberFormat::General(money, 7))}));
    }
    if (_dateTxt) _dateTxt->SetText(detail.updateTime);
    // In local mode the history is the device's own record of pretend payouts.
    const std::string_view status =
        Host::SdkManager::IsLocalDebug ? OfflineStatusText : StatusText(detail.cashOutStatus);
    if (_statusTxt) _statusTxt->SetText(std::string(status));
}

void WithdrawHistoryScrollView::Awake()
{
    _list = gameObject()->GetComponent<Engine::UI::ScrollList>();
    if (!_list) {
        Core::ZLog::E(WithdrawHistoryUI::TAG, gameObject()->Name() + ": no ScrollList on the list node");
        return;
    }
    _list->bindCell = [this](Engine::GameObject* cell, int index) {
        auto* view = cell->GetComponent<WithdrawHistoryScrollViewCell>();
        // The index is checked against the rows held now, so a bind for a position beyond them
        // leaves the cell as it is instead of reading past the vector.
        if (view && index >= 0 && index < ItemCount()) view->Show(_rows[static_cast<std::size_t>(index)]);
    };
}

void WithdrawHistoryScrollView::UpdateItems(const std::vector<Host::CashOutDetail>& rows)
{
    // The rows must be replaced before the count is set, because binding a cell reads _rows.
    // Without a list node the rows are kept but not drawn.
    _rows = rows;
    if (_list) _list->SetItemCount(ItemCount());
}

// Answers null if there is no list, no cell for the index or no cell component on it.
WithdrawHistoryScrollViewCell* WithdrawHistoryScrollView::CellAt(int index) const
{
    Engine::GameObject* cell = _list ? _list->CellAt(index) : nullptr;
    return cell ? cell->GetComponent<WithdrawHistoryScrollViewCell>() : nullptr;
}

void WithdrawHistoryUI::OnUIAwake()
{
    RedUIBase::OnUIAwake();
    _list = ChildComponent<WithdrawHistoryScrollView>("panel/list");
    _emptyHint = Child("panel/emptyHint");
    _offlineTxt = Child("panel/offlineTxt");
    if (_offlineTxt) _offlineTxt->SetActive(Host::SdkManager::IsLocalDebug);
    Core::EventManager::Subscribe<Host::UserManager::ServerWithdrawHistoryRespEvent>(
        this, Core::EventHandler::Bind<&WithdrawHistoryUI::OnHistoryResp>(this));
}

void WithdrawHistoryUI::OnUIOpen()
{
    // Filling first shows the held history at once, without waiting for the answer to the request.
    Fill();
    Host::SdkManager::RequestRecordList();
}

void WithdrawHistoryUI::Fill()
{
    // Null is handled differently from an empty history: null shows the hint but leaves the rows
    // alone, while an empty vector also clears the list.
    const std::vector<Host::CashOutDetail>* history = Host::UserManager::HistoryWithdrwawList();
    if (!history) {
        // The list keeps what it had.
        if (_emptyHint) _emptyHint->SetActive(true);
        return;
    }
    if (_list) _list->UpdateItems(*history);
    if (_emptyHint) _emptyHint->SetActive(history->empty());
}

// Also false when the template has no hint node.
bool WithdrawHistoryUI::IsEmptyHintShown() const { return _emptyHint && _emptyHint->ActiveSelf(); }

void WithdrawHistoryUI::OnButtonClickEvent(int arg)
{
    Core::UIBase::OnButtonClickEvent(arg);
    if (arg == Close) DestroySelf();
}

}  // namespace Velkgame::Screens
