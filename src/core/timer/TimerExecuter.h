// The one persistent per-frame timer object: each frame it advances the
// current user's time record (saved at most every 5 s of play; a local
// midnight passed in play runs the record owners' daily checks), then the
// timeouts, then the intervals. It lives on its own object, kept across
// scene loads, from first use to the end of the process, writes the time
// record when the game quits or goes to the background, and counts the time
// spent in the background as offline time when the game comes back.
#pragma once

#include "Callback.h"
#include "Component.h"
#include "storage/SavePolicy.h"
#include "timer/TimerObjects.h"
#include "timer/TimerSet.h"
#include "timer/TimerStorageData.h"
#include "timer/TimerTickType.h"

namespace Velkgame::Core {

class TimerExecuter final : public Engine::Component {
public:
    using TimeoutObj = Velkgame::Core::TimeoutObj;
    using TimeIntervalObj = Velkgame::Core::TimeIntervalObj;

    static constexpr float SaveCoolDownSec = static_cast<float>(SavePolicy::IdleSaveSeconds);

    // Creates the object on first use.
    static TimerExecuter* Instance();
    // The executer if it exists, else null.
    static TimerExecuter* Existing();

    // Replaces the record in memory with the current user's stored one (or a
    // new one), counts a login (unless `countLogin` is false: a change of
    // user before the login itself) and adds the time since its last frame.
    void LoadData(bool countLogin = true);
    // Writes the record of the current user; nothing before LoadData.
    void SaveData();
    bool IsLoaded() const { return _isLoaded; }
    TimerStorageData StorageData;

    int AddTimeout(Engine::Callback callback, float duration, TimerTickType tickType);
    TimeoutObj* FindTimeout(int id) const { return _timeouts.Find(id); }
    // Zero (an id never handed out) for an interval that is not positive.
    int AddInterval(Engine::Callback callback, float intervalSec, TimerTickType tickType);
    TimeIntervalObj* FindInterval(int id) const { return _intervals.Find(id); }

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdateStorageData(float deltaTime);
    // Adds the time since the last frame to the offline time and publishes
    // TimeAwayEvent; nothing when the clock is not past the last frame.
    void CountTimeAway();
    // Every loaded record owner's daily check, then the day change announced.
    void RunDailyChecks();

    bool _isLoaded = false;
    // The last frame's time before a stay in the background, for the next
    // frame's date comparison; 0 when there was no stay.
    Engine::Ticks _dayFrom = 0;
    float _timerSave = 0;
    int _timeoutIdAcc = 0;
    int _timeIntervalIdAcc = 0;
    TimerSet<TimeoutObj> _timeouts;
    TimerSet<TimeIntervalObj> _intervals;
};

}  // namespace Velkgame::Core
