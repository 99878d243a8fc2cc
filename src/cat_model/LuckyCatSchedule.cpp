/*
 * Runs a two-state timer: Start loads both intervals, then Update adds time and reports each flip
 * of the state once, in the call that makes it.
 */
#include "LuckyCatSchedule.h"

#include "GlobalParamManager.h"

namespace Velkgame::Cat {

void LuckyCatSchedule::Start()
{
    const auto& params = Tables::GlobalParamManager::Instance();
    _t0 = static_cast<float>(params.Lucky_Spawn_Interval_Sec());
    _t1 = static_cast<float>(params.Lucky_Stay_Interval_Sec());
    Reset();
}

void LuckyCatSchedule::Reset()
{
    _timer = 0;
    _state = 0;
}

LuckyCatSchedule::Change LuckyCatSchedule::Update(float dt)
{
    _timer += dt;
    if (_state == 0 && _timer > _t0) {
        // Time past the limit is dropped: with _t0 at 90, reaching 90.5 restarts at 0.
        _timer = 0;
        _state = 1;
        return Change::WalkIn;
    }
    if (_state == 1 && _timer > _t1) {
        _timer = 0;
        _state = 0;
        return Change::WalkOut;
    }
    return Change::None;
}

}  // namespace Velkgame::Cat
