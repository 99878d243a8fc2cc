/*
 * Zeroes the four dividend counters in memory on the first load after the day boundary, IsFinished
 * included, though a fresh record starts it at 1.
 */
#include "ClientDividendManager.h"

#include "DayChange.h"

namespace Velkgame::Economy {

void ClientDividendManager::LocalCheckDailyChange()
{
    ClientDividendInfo& data = Data();
    if (!DayChange::IsNewDay(data.LastUpdateTicks, DayChange::DividendHour)) return;
    data.Num = 0;
    data.Price = 0;
    data.YestodayMissionNum = 0;
    data.IsFinished = 0;
    data.LastUpdateTicks = Engine::Clock::Now();
}

}  // namespace Velkgame::Economy
