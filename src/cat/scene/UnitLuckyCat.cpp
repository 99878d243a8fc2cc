/*
 * Runs the lucky cat as a two-state timer: state 0 is away, state 1 is on the board. Each change
 * of state restarts the timer and starts a walk, so the walking time counts towards the new
 * state's interval.
 */
#include "cat/scene/UnitLuckyCat.h"

#include "engine/GameObject.h"
#include "engine/SceneInstance.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "tables/GlobalParamManager.h"

namespace Velkgame::Cat {
UnitLuckyCat* UnitLuckyCat::Instance() { return Engine::SceneInstance<UnitLuckyCat>::Get(); }

void UnitLuckyCat::Awake()
{
    Engine::SceneInstance<UnitLuckyCat>::Set(this);
    const auto& params = Core::GlobalParamManager::Instance();
    _t0 = static_cast<float>(params.Lucky_Spawn_Interval_Sec());
    _t1 = static_cast<float>(params.Lucky_Stay_Interval_Sec());
    Disappear();
}

void UnitLuckyCat::OnDestroy()
{
    Engine::SceneInstance<UnitLuckyCat>::Clear(this);
}

void UnitLuckyCat::Disappear()
{
    // The old walk is stopped first, or it would carry the cat off the waiting point again.
    Engine::Tweens::Kill(gameObject());
    _timer = 0;
    _state = 0;
    gameObject()->SetPosition({_leftX, _y});
}

void UnitLuckyCat::Update()
{
    _timer += static_cast<float>(Engine::Time::deltaTime);
    if (_state == 0 && _timer > _t0) {
        _timer = 0;
        _state = 1;
        // The last walk out ended on the right, so the cat must jump back to the left before it
        // enters.
        gameObject()->SetPosition({_leftX, _y});
        Engine::Tweens::Move(gameObject(), {_midX, _y}, _enterTime);
    } else if (_state == 1 && _timer > _t1) {
        _timer = 0;
        _state = 0;
        Engine::Tweens::Move(gameObject(), {_rightX, _y}, _exitTime);
    }
}

}  // namespace Velkgame::Cat
