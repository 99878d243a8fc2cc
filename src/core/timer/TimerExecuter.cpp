#include "timer/TimerExecuter.h"

#include <utility>

#include "FrameTime.h"
#include "GameLoop.h"
#include "GameObject.h"
#include "StaticState.h"
#include "events/DayChangeEvent.h"
#include "events/TimeAwayEvent.h"
#include "log/ZLog.h"
#include "storage/CurrentUser.h"
#include "storage/LocalStorageKeys.h"
#include "storage/RecordOwners.h"
#include "storage/StorageManager.h"
#include "timer/TimerTicks.h"

namespace Velkgame::Core {
namespace {

constexpr std::string_view TAG = "[TimerExecuter]";

Engine::Ref<Engine::GameObject>& Host()
{
    static Engine::Ref<Engine::GameObject> s_host;
    [[maybe_unused]] static const bool registered = (Engine::StaticState::Register([] { Host() = {}; }), true);
    return s_host;
}

}  // namespace

TimerExecuter* TimerExecuter::Existing()
{
    Engine::GameObject* host = Host().Get();
    return host ? host->GetComponent<TimerExecuter>() : nullptr;
}

TimerExecuter* TimerExecuter::Instance()
{
    if (TimerExecuter* existing = Existing()) return existing;
    Engine::GameObject* host = Engine::GameObject::Create("TimerExecuter");
    Engine::GameObject::DontDestroyOnLoad(host);
    Host() = host;
    return host->AddComponent<TimerExecuter>();
}

void TimerExecuter::Awake()
{
    // The periodic save can be up to SaveCoolDownSec behind; quitting or
    // going to the background writes the latest record.
    Engine::GameLoop::Instance().AddSuspendHandler({this, [this] {
                                                        SaveData();
                                                        // The record's saves may skip the device flush; going away must not.
                                                        StorageManager::SyncPending();
                                                    }});
    Engine::GameLoop::Instance().AddLifecycleHandler(Engine::GameLoop::Lifecycle::Resume,
                                                     {this, [this] { CountTimeAway(); }});
}

void TimerExecuter::CountTimeAway()
{
    if (!_isLoaded || StorageData.LastTicks == 0) return;
    // As at a start: from the last frame's time, which the clock never goes
    // below, so a clock set back while away adds nothing.
    const Engine::Ticks now = Engine::Clock::Now();
    const Engine::Ticks away = now - StorageData.LastTicks;
    if (away <= 0) {
        ZLog::W(TAG, "CountTimeAway; the clock is not past the last frame's time, no offline time added");
        return;
    }
    StorageData.OfflineTicks += away;
    // The stored stamp moves on at once (a kill before the next frame must not
    // count the stay twice); the next frame still compares the dates from the
    // last frame before the stay.
    if (_dayFrom == 0) _dayFrom = StorageData.LastTicks;
    StorageData.LastTicks = now;
    Engine::Clock::RaiseFloor(now);
    SaveData();
    ZLog::D(TAG, "CountTimeAway; " + std::to_string(away / Engine::TicksPerSecond) + " s away");
    TimeAwayEvent::NotifyEvent(static_cast<double>(away) / static_cast<double>(Engine::TicksPerSecond));
}

void TimerExecuter::LoadData(bool countLogin)
{
    std::optional<TimerStorageData> stored =
        StorageManager::LoadLocalDefault<TimerStorageData>(CurrentUser::Id(), LocalStorageKeys::TimerPrefKey);
    StorageData = stored.value_or(TimerStorageData{});
    _dayFrom = 0;
    if (countLogin) StorageData.LoginCount += 1;
    if (StorageData.LastTicks != 0) {
        // The last frame's time is the latest the game has seen: the game's
        // clock never goes below it, so time away runs from it and a clock
        // set back (or set back and forward again) adds no time twice.
        if (Engine::Clock::RawNow() < StorageData.LastTicks) {
            ZLog::W(TAG, "LoadData; the clock is behind the last frame's time, no offline time added");
        }
        Engine::Clock::RaiseFloor(StorageData.LastTicks);
        StorageData.OfflineTicks += Engine::Clock::Now() - StorageData.LastTicks;
    }
    _isLoaded = true;
}

void TimerExecuter::SaveData()
{
    if (!_isLoaded) return;
    StorageManager::SaveLocalDefault(CurrentUser::Id(), LocalStorageKeys::TimerPrefKey, StorageData);
}

int TimerExecuter::AddTimeout(Engine::Callback callback, float duration, TimerTickType tickType)
{
    TimeoutObj* timeout = _timeouts.Take();
    timeout->Id = ++_timeoutIdAcc;
    timeout->BegTicks = Engine::Clock::Now();
    timeout->Duration = duration;
    timeout->EndTicks = timeout->BegTicks + SecondsToTicks(duration);
    timeout->Callback = std::move(callback);
    timeout->IsRunning = true;
    timeout->IsDestroyed = false;
    timeout->TickType = tickType;
    _timeouts.Add(timeout);
    return timeout->Id;
}

int TimerExecuter::AddInterval(Engine::Callback callback, float intervalSec, TimerTickType tickType)
{
    // A period of no length would fire without end (or divide by zero).
    const Engine::Ticks intervalTicks = SecondsToTicks(intervalSec);
    if (intervalTicks <= 0) {
        ZLog::E(TAG, "AddInterval; the interval must be positive, got " + std::to_string(intervalSec) + " s");
        return 0;
    }
    TimeIntervalObj* interval = _intervals.Take();
    interval->Reset();
    interval->Id = ++_timeIntervalIdAcc;
    interval->TickType = tickType;
    interval->Callback = std::move(callback);
    interval->BasicIntervalTicks = intervalTicks;
    interval->LastTicks = Engine::Clock::Now();
    interval->NextTicks = interval->LastTicks + intervalTicks;
    interval->IsRunning = true;
    _intervals.Add(interval);
    return interval->Id;
}

void TimerExecuter::Update()
{
    const auto deltaTime = static_cast<float>(Engine::Time::deltaTime);
    if (_isLoaded) UpdateStorageData(deltaTime);
    const Engine::Ticks now = Engine::Clock::Now();
    _timeouts.Tick([&](TimeoutObj& timeout) { timeout.Update(deltaTime, now); });
    _intervals.Tick([&](TimeIntervalObj& interval) { interval.Update(deltaTime, now); });
}

void TimerExecuter::RunDailyChecks()
{
    ZLog::D(TAG, "RunDailyChecks; the local day changed during play");
    RecordOwners::RunDailyChecks();
    // The open screens show the new day's state, once its records are written.
    DayChangeEvent::NotifyEvent();
}

void TimerExecuter::UpdateStorageData(float deltaTime)
{
    _timerSave += deltaTime;
    const Engine::Ticks frameTicks = SecondsToTicks(deltaTime);
    const Engine::Ticks now = Engine::Clock::Now();
    Engine::Clock::RaiseFloor(now);
    const Engine::Ticks previous = _dayFrom != 0 ? std::exchange(_dayFrom, 0) : StorageData.LastTicks;
    StorageData.TotalTicks += frameTicks;
    StorageData.LastTicks = now;
    // Whole dates are compared: the day of the year alone (what LastDay
    // keeps) misses a return exactly a year later.
    const int today = Engine::DayOfYearOf(now);
    const bool otherDate = previous != 0 && Engine::MidnightOf(previous) != Engine::MidnightOf(now);
    if (today != StorageData.LastDay || otherDate) {
        const bool playedAcross = StorageData.LastDay != 0;
        StorageData.TotalDays += 1;
        StorageData.LastDay = today;
        StorageData.TodayTotalTicks = 0;
        // Midnight passed while the game ran: the daily resets are due now,
        // not at the next start (whose check the saves after midnight skip).
        if (playedAcross) RunDailyChecks();
    }
    StorageData.TodayTotalTicks += frameTicks;
    if (_timerSave > SaveCoolDownSec) {
        SaveData();
        _timerSave = 0;
    }
}

}  // namespace Velkgame::Core
