#include "economy/InPlayDayChange.h"

#include "core/events/DayChangeEvent.h"
#include "core/log/ZLog.h"
#include "core/storage/StorageManager.h"
#include "core/timer/TimerManager.h"
#include "economy/ClientDataManager.h"
#include "economy/RankManager.h"
#include "economy/TaskManager.h"
#include "engine/StaticState.h"

namespace Velkgame::Core {
namespace {

struct State {
    Engine::Ticks midnight = 0;
    int intervalId = 0;
};

State& Current()
{
    static State s_state;
    [[maybe_unused]] static const bool registered = (Engine::StaticState::Register([] { s_state = {}; }), true);
    return s_state;
}

}  // namespace

void InPlayDayChange::Start()
{
    State& state = Current();
    state.midnight = Engine::Clock::TodayMidnight();
    // A new login restarts the look instead of adding a second one.
    if (state.intervalId != 0) TimerManager::RemoveInterval(state.intervalId);
    state.intervalId = TimerManager::AddInterval([] { Check(); }, 1.0f, TimerTickType::RealTime);
}

void InPlayDayChange::Check()
{
    State& state = Current();
    const Engine::Ticks midnight = Engine::Clock::TodayMidnight();
    // Only forward: a clock set back is not a new day.
    if (midnight <= state.midnight) return;
    // After a log-out the managers hold no records until the next login restarts this.
    if (!ClientDataManager::TlbSignManager().IsLoaded()) return;
    state.midnight = midnight;
    ZLog::D(TAG, "day changed while running");
    {
        StorageManager::WriteBatch batch;
        ClientDataManager::TlbSignManager().LocalCheckDailyChange();
        ClientDataManager::TlbSpecialDrawManager().LocalCheckDailyChange();
        TaskManager::Instance().DailyCheck();
        TaskManager::Instance().CheckReferenceTaskCounter();
        RankManager::Instance().DailyCheckFakeRankList();
    }
    DayChangeEvent::NotifyEvent();
}

}  // namespace Velkgame::Core
