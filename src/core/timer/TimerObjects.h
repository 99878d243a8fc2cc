// The pooled objects behind timeouts and intervals, with their per-frame
// update. A callback may add or remove timers; removal only marks the
// object, which the executer releases at the end of the tick. A timer whose
// callback's owner is gone ends at its next update without firing.
#pragma once

#include <cstdint>

#include "Callback.h"
#include "Clock.h"
#include "timer/TimerTickType.h"

namespace Velkgame::Core {

class TimeoutObj {
public:
    bool IsRunning = false;
    bool IsDestroyed = false;  // fired or removed
    int Id = 0;
    float Duration = 0;  // seconds, for game-time timeouts
    TimerTickType TickType = TimerTickType::GameTick;
    Engine::Ticks BegTicks = 0;
    Engine::Ticks EndTicks = 0;  // when a real-time timeout fires
    Engine::Callback Callback;

    void Update(float deltaTime, Engine::Ticks now);
    void Skip(float skipSec) { _timer += skipSec; }
    void Wait(float waitSec);
    float Elapsed() const { return _timer; }
    // The released state: not running, destroyed, everything else zero.
    void Reset();

private:
    float _timer = 0;  // game time elapsed, seconds
};

class TimeIntervalObj {
public:
    Engine::Ticks LastTicks = 0;  // wall-clock start of the current period
    Engine::Ticks NextTicks = 0;  // wall-clock end of the current period
    bool IsRunning = false;
    bool IsDestroyed = false;  // removed
    int Id = 0;
    TimerTickType TickType = TimerTickType::GameTick;
    Engine::Callback Callback;
    Engine::Ticks BasicIntervalTicks = 0;

    float IntervalSec() const;
    Engine::Ticks IntervalTicks() const;

    void Update(float deltaTime, Engine::Ticks now);
    void Skip(float skipSec);
    void Wait(float waitSec);
    void Pause(Engine::Ticks now);
    void Resume(Engine::Ticks now);
    float Accumulated() const { return _timer; }
    // The cleared state: id 0, game time, not running, not destroyed, no
    // callback, all ticks 0, speed 1.
    void Reset();

private:
    void Fire(std::int64_t times);

    float _timer = 0;  // game time in the current period, seconds
    float _scale = 1;  // speed factor; the game never sets another
    Engine::Ticks _pausePointTicks = 0;
};

}  // namespace Velkgame::Core
