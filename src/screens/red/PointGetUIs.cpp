// The two reward popups' own parts: their parameter, hint and announcement.
#include <charconv>

#include "ClientDataManager.h"
#include "RedCurrencyUtils.h"
#include "Strings.h"
#include "events/CoreEvents.h"
#include "log/ZLog.h"
#include "red/DrawPointGetUI.h"
#include "red/RedPointGetUI.h"
#include "ui/UIManager.h"

namespace Velkgame::Screens {
namespace {

// The amount travels as an extra under the popup's own key. RedPointGetUI's ParamKey returns the
// same constant that its Open passes here, which is how OnUIOpen finds the number again.
void OpenWith(Core::UINameCode code, std::string_view key, int num)
{
    Core::UIExtraParamPtr param = Core::UIExtraParam::GetInstance();
    param->PutExtra(std::string(key), num);
    Core::UIManager::OpenUI(code, std::move(param));
}

// A float as C# writes it by default: the shortest text that reads back.
std::string ShortestText(float value)
{
    // Large enough for any finite float in fixed notation: the largest has 39 digits and the
    // smallest take fewer than 50 characters, so the result needs no error check.
    char buffer[64];
    // Fixed notation keeps exponents out of the hint: 2.5 gives "2.5" and 3.0 gives "3".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return {buffer, result.ptr};
}

}  // namespace

void RedPointGetUI::Open(int num) { OpenWith(Core::UINameCode::RedPointGetUI, ParamKeyName, num); }

std::string RedPointGetUI::HintText() const
{
    const auto gear = Economy::ClientDataManager::TlbDailyDrawManager().WithdrawTd();
    if (!gear) return std::string(LinkText);
    const auto needed = static_cast<float>(Economy::RedCurrencyUtils::GetExchangedRedPoint(gear->CashOutMoneyDouble));
    const float balance = Economy::ClientDataManager::CurrencyManager().RedPoint();
    // An exact match counts as reached. With 100 needed and a balance of 97.5, the hint reports
    // 2.5 short.
    if (balance >= needed) return std::string(LinkText);
    return Engine::Strings::Format("point.red_short", {ShortestText(needed - balance)});
}

PointGetUIBase::Notifier RedPointGetUI::ChangeNotifier() const { return &Core::RedPointUpdateEvent::NotifyEvent; }

void DrawPointGetUI::Open(int num) { OpenWith(Core::UINameCode::DrawPointGetUI, ParamKeyName, num); }

std::string DrawPointGetUI::HintText() const
{
    const auto gear = Economy::ClientDataManager::TlbDailyDrawManager().WithdrawTd();
    const int balance = Economy::ClientDataManager::CurrencyManager().DrawPoint();
    // The gear is tested before it is read, so a missing gear also gives the link. With 30 coins
    // needed and 12 held, the hint below reports 18.
    if (!gear || balance >= gear->CashOutCoin) return std::string(LinkText);
    return Engine::Strings::Format("point.draw_short", {std::to_string(gear->CashOutCoin - balance)});
}

PointGetUIBase::Notifier DrawPointGetUI::ChangeNotifier() const
{
    // The lambda must stay without captures, or it would no longer convert to the plain function
    // pointer that Notifier is.
    return [] {
        Core::ZLog::D(TAG, "DrawPointUpdateEvent.NotifyEvent");
        Core::DrawPointUpdateEvent::NotifyEvent();
    };
}

void DrawPointGetUI::OnAccept() const { Core::ZLog::D(TAG, "[RedPointGetUI] Animation"); }

}  // namespace Velkgame::Screens
