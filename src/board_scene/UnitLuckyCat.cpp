#include "UnitLuckyCat.h"

#include "FrameTime.h"
#include "GameObject.h"
#include "SceneInstance.h"
#include "tween/Tweens.h"

namespace Velkgame::Board {
UnitLuckyCat* UnitLuckyCat::Instance() { return Engine::SceneInstance<UnitLuckyCat>::Get(); }

void UnitLuckyCat::Awake()
{
    Engine::SceneInstance<UnitLuckyCat>::Set(this);
    _schedule.Start();
    Disappear();
}

void UnitLuckyCat::OnDestroy() { Engine::SceneInstance<UnitLuckyCat>::Clear(this); }

void UnitLuckyCat::Disappear()
{
    Engine::Tweens::Kill(gameObject());
    _schedule.Reset();
    gameObject()->SetPosition({_leftX, _y});
}

void UnitLuckyCat::Update()
{
    switch (_schedule.Update(static_cast<float>(Engine::Time::deltaTime))) {
    case Cat::LuckyCatSchedule::Change::WalkIn:
        gameObject()->SetPosition({_leftX, _y});
        Engine::Tweens::Move(gameObject(), {_midX, _y}, _enterTime);
        break;
    case Cat::LuckyCatSchedule::Change::WalkOut: Engine::Tweens::Move(gameObject(), {_rightX, _y}, _exitTime); break;
    case Cat::LuckyCatSchedule::Change::None: break;
    }
}

}  // namespace Velkgame::Board
