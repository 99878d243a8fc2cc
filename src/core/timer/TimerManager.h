// The timer service's static face: the time record (login count, offline
// time) and timeouts and intervals in game time or real time. Init runs once
// per login, from the login flow, before anything else here. A timer is
// bound to its callback's owner ({this, [this] { ... }}) and ends without
// firing once that owner is gone.
#pragma once

#include <cstdint>

#include "Callback.h"
#include "timer/TimerTickType.h"

namespace Velkgame::Core {

class TimerManager {
public:
    // Creates the persistent executer on the first call; every call loads
    // the current user's record, counts one more login and adds the time
    // away since the record's last frame.
    static void Init();

    static int LoginCount();
    // Whole seconds, truncated toward zero.
    static std::int64_t OfflineSeconds();
    // Zeroes the offline time and writes the record at once.
    static void ClearOfflineTicks();
    // Deletes the stored record; the one in memory is written again at the
    // next periodic save.
    static void ClearData();

    // Ids start at 1 and are never reused in a process. A new timer joins
    // at the next frame: until then the operations below ignore its id.
    static int AddTimeout(Engine::Callback callback, float duration, TimerTickType tickType = TimerTickType::GameTick);
    static bool ContainsTimeout(int id);
    static void RemoveTimeout(int id);
    static void SkipTimeout(int id, float skipSec);
    static void WaitTimeout(int id, float waitSec);

    // Zero for an interval that is not positive.
    static int AddInterval(Engine::Callback callback, float intervalSec,
                           TimerTickType tickType = TimerTickType::GameTick);
    static bool ContainsInterval(int id);
    static void RemoveInterval(int id);
    static void SkipInterval(int id, float skipSec);
    static void WaitInterval(int id, float waitSec);
    static void PauseInterval(int id);
    static void ResumeInterval(int id);
};

}  // namespace Velkgame::Core
