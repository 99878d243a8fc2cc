// The two reward popups' own parts: their parameter, hint and announcement.
#include <charconv>

#include "ClientDataManager.h"
#include "RedCurrencyUtils.h"
#include "events/CoreEvents.h"
#include "log/ZLog.h"
#include "red/DrawPointGetUI.h"
#include "red/RedPointGetUI.h"
#include "ui/UIManager.h"

namespace Velkgame::Core {
namespace {

void OpenWith(UINameCode code, std::string_view key, int num)
{
    UIExtraParamPtr param = UIExtraParam::GetInstance();
    param->PutExtra(std::string(key), num);
    UIManager::OpenUI(code, std::move(param));
}

// A float as C# writes it by default: the shortest text that reads back.
std::string ShortestText(float value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return {buffer, result.ptr};
}

}  // namespace

void RedPointGetUI::Open(int num) { OpenWith(UINameCode::RedPointGetUI, ParamKeyName, num); }

std::string RedPointGetUI::HintText() const
{
    const auto gear = ClientDataManager::TlbDailyDrawManager().WithdrawTd();
    if (!gear) return std::string(LinkText);
    const auto needed = static_cast<float>(RedCurrencyUtils::GetExchangedRedPoint(gear->CashOutMoneyDouble));
    const float balance = ClientDataManager::CurrencyManager().RedPoint();
    if (balance >= needed) return std::string(LinkText);
    return "还差" + ShortestText(needed - balance) + "红包币可提现";
}

PointGetUIBase::Notifier RedPointGetUI::ChangeNotifier() const { return &RedPointUpdateEvent::NotifyEvent; }

void DrawPointGetUI::Open(int num) { OpenWith(UINameCode::DrawPointGetUI, ParamKeyName, num); }

std::string DrawPointGetUI::HintText() const
{
    const auto gear = ClientDataManager::TlbDailyDrawManager().WithdrawTd();
    const int balance = ClientDataManager::CurrencyManager().DrawPoint();
    if (!gear || balance >= gear->CashOutCoin) return std::string(LinkText);
    return "还差" + std::to_string(gear->CashOutCoin - balance) + "提现币可提现";
}

PointGetUIBase::Notifier DrawPointGetUI::ChangeNotifier() const
{
    return [] {
        ZLog::D(TAG, "DrawPointUpdateEvent.NotifyEvent");
        DrawPointUpdateEvent::NotifyEvent();
    };
}

void DrawPointGetUI::OnAccept() const { ZLog::D(TAG, "[RedPointGetUI] Animation"); }

}  // namespace Velkgame::Core
