#include "economy/EconomyScreens.h"

#include <string>

#include "core/log/ZLog.h"

namespace Velkgame::Core {
namespace {

void NotWired(std::string_view screen, std::string_view detail = {})
{
    std::string line = "screen not available yet: ";
    line += screen;
    if (!detail.empty()) {
        line += "; ";
        line += detail;
    }
    ZLog::W(EconomyScreens::TAG, line);
}

}  // namespace

void EconomyScreens::OpenRedPointGetUI(int num)
{
    NotWired("RedPointGetUI", "num=" + std::to_string(num));
}

void EconomyScreens::OpenDrawPointGetUI(int num)
{
    NotWired("DrawPointGetUI", "num=" + std::to_string(num));
}

void EconomyScreens::OpenAutoMergePanel()
{
    NotWired("AutoMergePanel");
}

void EconomyScreens::OpenMultipleOutputPanel()
{
    NotWired("MultipleOutputPanel");
}

void EconomyScreens::OpenLuckyWheelUI()
{
    NotWired("LuckyWheelUI");
}

void EconomyScreens::OpenCashLotteryUI()
{
    NotWired("CashLotteryUI");
}

void EconomyScreens::CloseGameTaskUI()
{
    NotWired("GameTaskUI", "close");
}

}  // namespace Velkgame::Core
