/*
 * Decides at each update whether a timer is due. Game time is summed in _timer from the frame
 * times passed in; real time compares the clock reading passed in with a stored end tick. A
 * timeout fires once and marks itself destroyed, while an interval fires once per full period and
 * carries the remainder over.
 */
#include "timer/TimerObjects.h"

#include <cmath>

#include "timer/TimerTicks.h"

namespace Velkgame::Core {

void TimeoutObj::Update(float deltaTime, Engine::Ticks now)
{
    if (IsDestroyed || !IsRunning) return;
    if (Callback && !Callback.IsAlive()) {
        Reset();
        return;
    }
    if (TickType == TimerTickType::GameTick) {
        _timer += deltaTime;
        // Equality fires: a Duration of 1 with frames of 0.5 ends on the second frame.
        if (Duration > _timer) return;
        Callback();
        Callback = nullptr;
        IsRunning = false;
        IsDestroyed = true;
    } else {
        if (now < EndTicks) return;
        IsRunning = false;
        IsDestroyed = true;
        Callback();
    }
}

void TimeoutObj::Wait(float waitSec)
{
    Duration += waitSec;
    EndTicks += SecondsToTicks(waitSec);
}

void TimeoutObj::Reset()
{
    *this = TimeoutObj{};
    IsDestroyed = true;
}

float TimeIntervalObj::IntervalSec() const
{
    return static_cast<float>(BasicIntervalTicks) / static_cast<float>(Engine::TicksPerSecond) / _scale;
}

Engine::Ticks TimeIntervalObj::IntervalTicks() const
{
    return static_cast<Engine::Ticks>(std::nearbyint(static_cast<float>(BasicIntervalTicks) / _scale));
}

void TimeIntervalObj::Fire(std::int64_t times)
{
    // The mark is read before each call, so a callback that removes its own interval ends the
    // catch-up.
    for (std::int64_t i = 0; i < times && !IsDestroyed; ++i) Callback();
}

void TimeIntervalObj::Update(float deltaTime, Engine::Ticks now)
{
    if (IsDestroyed || !IsRunning) return;
    if (Callback && !Callback.IsAlive()) {
        // The id stays as it is, because the set releases the object by id after this update.
        IsDestroyed = true;
        Callback = nullptr;
        return;
    }
    if (TickType == TimerTickType::GameTick) {
        _timer += deltaTime;
        const float interval = IntervalSec();
        if (_timer < interval) return;
        const float periods = std::floor(_timer / interval);
        Fire(static_cast<std::int64_t>(periods));
        // With an interval of 2 s and 5 s in _timer, two calls are made and 1 s stays.
        // Subtracting, rather than assigning, keeps a Skip or Wait made inside a callback.
        _timer -= interval * periods;
    } else {
        if (now < NextTicks) return;
        const Engine::Ticks interval = IntervalTicks();
        // Every period that passed while the game was suspended is delivered now.
        const Engine::Ticks periods = (now - NextTicks) / interval + 1;
        Fire(periods);
        // With NextTicks 100, an interval of 10 and now 125, periods is 25 / 10 + 1 = 3, for the
        // ends at 100, 110 and 120; NextTicks becomes 130 and LastTicks 120.
        NextTicks += periods * interval;
        LastTicks = NextTicks - interval;
    }
}

void TimeIntervalObj::Skip(float skipSec)
{
    _timer += skipSec;
    NextTicks -= SecondsToTicks(skipSec);
}

void TimeIntervalObj::Wait(float waitSec)
{
    _timer -= waitSec;
    NextTicks += SecondsToTicks(waitSec);
}

void TimeIntervalObj::Pause(Engine::Ticks now)
{
    IsRunning = false;
    if (TickType == TimerTickType::RealTime) _pausePointTicks = now;
}

void TimeIntervalObj::Resume(Engine::Ticks now)
{
    IsRunning = true;
    if (TickType != TimerTickType::RealTime) return;
    const Engine::Ticks paused = now - _pausePointTicks;
    LastTicks += paused;
    // Paused at 70 with NextTicks 100 and resumed at 150, the shift is 80: NextTicks becomes 180,
    // again 30 ticks away.
    NextTicks += paused;
    _pausePointTicks = 0;
}

void TimeIntervalObj::Reset() { *this = TimeIntervalObj{}; }

}  // namespace Velkgame::Core
