/*
 * Checks a gear against the balances and then shows its confirmation, so a refused gear ends in a
 * tip and the screen is not opened. The static Open finds the gear, BalanceCovers judges it, and
 * the gear's id travels to the screen as an extra parameter under WithdrawIdKey. The opened screen
 * reads the id back, looks up the amount and sends the request when the player confirms.
 */
#include "withdraw/WithdrawPrepareUI.h"

#include <string>

#include "ClientDataManager.h"
#include "GlobalParamManager.h"
#include "RedCurrencyUtils.h"
#include "SdkManager.h"
#include "Strings.h"
#include "TlbTrackOf.h"
#include "WithdrawCheck.h"
#include "common/SimpleTipsUI.h"
#include "format/MoneyText.h"
#include "format/NumberFormat.h"
#include "log/ZLog.h"
#include "ui/UIManager.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {
namespace {

// The lambda is generic so that it accepts whichever track type the visit hands it. The result
// stays null when the lambda is not run or the track has no gear; Open logs that case and stops.
std::shared_ptr<const Records::WithdrawTableDataItem> CurrentGearOf(Records::ClientWithdrawType withdrawType)
{
    std::shared_ptr<const Records::WithdrawTableDataItem> gear;
    Economy::VisitTlbTrack(withdrawType, [&](const auto& track) { gear = track.WithdrawTd(); });
    return gear;
}

// Whether the balances cover the gear; when not, the tip says what is short.
bool BalanceCovers(const Records::WithdrawTableDataItem& td)
{
    const Economy::WithdrawCheck check = Economy::CheckWithdraw(td);
    // Refused here, before the confirmation: a confirmation that could only
    // be refused afterwards would promise a payout that never comes.
    if (check.gearWithdrawn) {
        SimpleTipsUI::TipMessage("$tip.tier_withdrawn");
        return false;
    }
    // Tested after the withdrawn gear and before the balances, so a player at the limit is told of
    // the limit and not of missing points.
    if (check.normalDailyLimitReached) {
        SimpleTipsUI::TipMessage(Engine::Strings::Format(
            "tip.normal_limit",
            {std::to_string(Tables::GlobalParamManager::Instance().Withdraw_Normal_Daily_Limit())}));
        return false;
    }
    // Special and normal gears need red points and draw points, sign and cash-task gears need task
    // coins. Just one tip is shown: when both kinds of points are short, it names the red points.
    switch (static_cast<Records::ClientWithdrawType>(td.CashOutType)) {
    case Records::ClientWithdrawType::Speical:
    case Records::ClientWithdrawType::Normal:
        if (check.redPointShort) {
            SimpleTipsUI::TipMessage("$tip.red_points_short");
            return false;
        }
        if (check.drawPointShort) {
            SimpleTipsUI::TipMessage("$tip.draw_points_short");
            return false;
        }
        return true;
    case Records::ClientWithdrawType::Sign:
    case Records::ClientWithdrawType::CashTask:
        if (!check.taskCoinsShort) return true;
        SimpleTipsUI::TipMessage("$tip.withdraw_unmet");
        Core::ZLog::D(WithdrawPrepareUI::TAG,
                      "未满足提现条件,无法打开提现页面; withdrawType=" + std::to_string(td.CashOutType) +
                          ", neededNum=" + std::to_string(td.CashOutCoin) +
                          ", currentNum=" + std::to_string(check.taskCoins));
        return false;
    // A type without a balance rule here passes.
    default: return true;
    }
}

}  // namespace

void WithdrawPrepareUI::Open(Records::ClientWithdrawType withdrawType) { Open(CurrentGearOf(withdrawType)); }

void WithdrawPrepareUI::Open(const std::shared_ptr<const Records::WithdrawTableDataItem>& td)
{
    if (!td) {
        Core::ZLog::E(TAG, "td==null");
        return;
    }
    if (!BalanceCovers(*td)) return;
    Core::UIExtraParamPtr param = Core::UIExtraParam::GetInstance();
    // Just the id is handed over; OnUIOpen looks the table row up again.
    param->PutExtra(std::string(WithdrawIdKey), td->Id);
    Core::UIManager::OpenUI(Core::UINameCode::WithdrawPrepareUI, std::move(param));
}

void WithdrawPrepareUI::OnUIAwake()
{
    RedUIBase::OnUIAwake();
    _amountTxt = ChildComponent<Engine::UI::Text>("panel/amountCard/amountTxt");
    _hintTxt = ChildComponent<Engine::UI::Text>("panel/hintTxt");
    // The offline edition pays nowhere: its confirmation says so, where a
    // host's says where the money goes.
    if (_hintTxt && Host::SdkManager::IsLocalDebug) _hintTxt->SetText(std::string(OfflineHint));
}

void WithdrawPrepareUI::OnUIOpen()
{
    _withdrawTableItemId = ExtraParam().GetExtra<int>(std::string(WithdrawIdKey));
    // Reset on opening, so a screen instance that is opened again can confirm again.
    _requested = false;
    Core::ZLog::D(TAG, "提现表格Id = " + std::to_string(_withdrawTableItemId));
    const auto td = Economy::RedCurrencyUtils::GetWithdrawTableDataItem(_withdrawTableItemId);
    // An id without a table row shows an empty amount.
    if (_amountTxt)
        _amountTxt->SetText(td ? Core::MoneyText::Digits(Core::NumberFormat::General(td->CashOutMoneyDouble, 7)) : "");
}

void WithdrawPrepareUI::OnButtonClickEvent(int arg)
{
    Core::UIBase::OnButtonClickEvent(arg);
    if (arg == Close) {
        DestroySelf();
        return;
    }
    // Close is handled above this test, so a sent request does not block it; _requested holds back
    // the confirm button alone.
    if (arg != Confirm || _requested) return;
    // One request per opening: a second press before the screen is gone
    // must not ask for the same gear again.
    _requested = true;
    Host::SdkManager::RequestWithdraw(_withdrawTableItemId);
    DestroySelf();
}

}  // namespace Velkgame::Screens
