#include "economy/ClientTlbManagers.h"

#include "economy/DayChange.h"

namespace Velkgame::Core {

void ClientTlbSignManager::LocalCheckDailyChange()
{
    ClientTlbSignTaskInfo& data = Data();
    if (!DayChange::IsNewDay(data.LastUpdateTicks)) return;
    data.Num = 0;
    data.IsAwardReceived = false;
    const int yesterday = Engine::DayOfYearOf(Engine::Clock::TodayMidnight() - Engine::TicksPerDay);
    std::vector<std::int32_t>& days = data.FinishDateList;
    const bool continues = !days.empty() && days.back() == yesterday;
    if (continues && static_cast<int>(days.size()) < StreakDays) {
        data.Progress = static_cast<int>(days.size()) + 1;
    } else {
        data.Progress = 1;
        days.clear();
    }
    SaveLocally();
}

void ClientTlbSpecialDrawManager::LocalCheckDailyChange()
{
    if (!DayChange::IsNewDay(Data().LastUpdateTicks)) return;
    Data().Progress = 1;
    SaveLocally();
}

}  // namespace Velkgame::Core
