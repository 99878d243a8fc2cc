/*
 * Passes static calls on to the one TimerExecuter, which owns the time record and the timers;
 * nothing is kept here. Init and the two add calls create the executer if needed, while the others
 * that use it only look for an existing one and otherwise answer zero or false, or do nothing.
 * Callers hold ids, and each operation looks its object up again, because a finished timer goes
 * back to a pool.
 */
#include "timer/TimerManager.h"

#include <utility>

#include "Clock.h"
#include "storage/CurrentUser.h"
#include "storage/LocalStorageKeys.h"
#include "storage/StorageManager.h"
#include "timer/TimerExecuter.h"

namespace Velkgame::Core {
namespace {

// Before the first Init there is no record: the record operations answer
// zero and do nothing, so nothing overwrites a stored record with an empty one.
const TimerStorageData* LoadedRecord()
{
    TimerExecuter* executer = TimerExecuter::Existing();
    // Adding a timer also creates the executer, so its existence does not prove that a record was
    // loaded.
    return executer && executer->IsLoaded() ? &executer->StorageData : nullptr;
}

// A removed timer is still found until the set releases it at the end of a tick, so
// ContainsTimeout can answer true right after RemoveTimeout.
TimeoutObj* LiveTimeout(int id)
{
    TimerExecuter* executer = TimerExecuter::Existing();
    return executer ? executer->FindTimeout(id) : nullptr;
}

TimeIntervalObj* LiveInterval(int id)
{
    TimerExecuter* executer = TimerExecuter::Existing();
    return executer ? executer->FindInterval(id) : nullptr;
}

}  // namespace

void TimerManager::Init() { TimerExecuter::Instance()->LoadData(); }

int TimerManager::LoginCount()
{
    const TimerStorageData* record = LoadedRecord();
    return record ? record->LoginCount : 0;
}

std::int64_t TimerManager::OfflineSeconds()
{
    const TimerStorageData* record = LoadedRecord();
    // Ticks are 100 ns, so 19,999,999 of them give 1 second.
    return record ? record->OfflineTicks / Engine::TicksPerSecond : 0;
}

void TimerManager::ClearOfflineTicks()
{
    TimerExecuter* executer = TimerExecuter::Existing();
    // LoadedRecord gives read-only access, so its test is repeated here before the record is
    // changed.
    if (!executer || !executer->IsLoaded()) return;
    executer->StorageData.OfflineTicks = 0;
    executer->SaveData();
}

void TimerManager::ClearData() { StorageManager::ClearLocalDefault(CurrentUser::Id(), LocalStorageKeys::TimerPrefKey); }

int TimerManager::AddTimeout(Engine::Callback callback, float duration, TimerTickType tickType)
{
    return TimerExecuter::Instance()->AddTimeout(std::move(callback), duration, tickType);
}

bool TimerManager::ContainsTimeout(int id) { return LiveTimeout(id) != nullptr; }

void TimerManager::RemoveTimeout(int id)
{
    // Only marked, since the call may come from a timer's callback, while the set is walking its
    // list and the object is in use.
    if (TimeoutObj* timeout = LiveTimeout(id)) timeout->IsDestroyed = true;
}

void TimerManager::SkipTimeout(int id, float skipSec)
{
    if (TimeoutObj* timeout = LiveTimeout(id)) timeout->Skip(skipSec);
}

void TimerManager::WaitTimeout(int id, float waitSec)
{
    if (TimeoutObj* timeout = LiveTimeout(id)) timeout->Wait(waitSec);
}

int TimerManager::AddInterval(Engine::Callback callback, float intervalSec, TimerTickType tickType)
{
    return TimerExecuter::Instance()->AddInterval(std::move(callback), intervalSec, tickType);
}

bool TimerManager::ContainsInterval(int id) { return LiveInterval(id) != nullptr; }

void TimerManager::RemoveInterval(int id)
{
    if (TimeIntervalObj* interval = LiveInterval(id)) interval->IsDestroyed = true;
}

void TimerManager::SkipInterval(int id, float skipSec)
{
    if (TimeIntervalObj* interval = LiveInterval(id)) interval->Skip(skipSec);
}

void TimerManager::WaitInterval(int id, float waitSec)
{
    if (TimeIntervalObj* interval = LiveInterval(id)) interval->Wait(waitSec);
}

void TimerManager::PauseInterval(int id)
{
    // Pause and resume must read the same clock, since Resume subtracts one reading from the
    // other.
    if (TimeIntervalObj* interval = LiveInterval(id)) interval->Pause(Engine::Clock::Now());
}

void TimerManager::ResumeInterval(int id)
{
    if (TimeIntervalObj* interval = LiveInterval(id)) interval->Resume(Engine::Clock::Now());
}

}  // namespace Velkgame::Core
