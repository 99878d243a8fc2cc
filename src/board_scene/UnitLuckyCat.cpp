/*
 * Moves the lucky cat between three resting points as its schedule changes stage: waiting on the
 * left, standing on the board, gone on the right. The schedule decides when, and the tweens only
 * carry out the walk, so a reset or refit must stop the tween as well as set the position.
 */
#include "UnitLuckyCat.h"

#include "BoardFit.h"
#include "FrameTime.h"
#include "GameObject.h"
#include "SceneInstance.h"
#include "tween/Tweens.h"

namespace Velkgame::Board {
UnitLuckyCat* UnitLuckyCat::Instance() { return Engine::SceneInstance<UnitLuckyCat>::Get(); }

Engine::Vec2 UnitLuckyCat::Away() { return {BoardFit::FromSide(_leftX), BoardFit::FromBottom(_y)}; }
Engine::Vec2 UnitLuckyCat::Middle() { return {_midX, BoardFit::FromBottom(_y)}; }
Engine::Vec2 UnitLuckyCat::Gone() { return {BoardFit::FromSide(_rightX), BoardFit::FromBottom(_y)}; }

void UnitLuckyCat::Awake()
{
    Engine::SceneInstance<UnitLuckyCat>::Set(this);
    _schedule.Start();
    Disappear();
}

void UnitLuckyCat::OnDestroy() { Engine::SceneInstance<UnitLuckyCat>::Clear(this); }

void UnitLuckyCat::Disappear()
{
    // A walk still under way would go on moving the object and undo the position set below.
    Engine::Tweens::Kill(gameObject());
    _schedule.Reset();
    gameObject()->SetPosition(Away());
}

void UnitLuckyCat::Refit()
{
    Engine::Tweens::Kill(gameObject());
    gameObject()->SetPosition(_schedule.IsOnBoard() ? Middle() : Away());
}

void UnitLuckyCat::Update()
{
    switch (_schedule.Update(static_cast<float>(Engine::Time::deltaTime))) {
    case Cat::LuckyCatSchedule::Change::WalkIn:
        // After a walk out the cat rests off the right side, so it is put back on the left before
        // each entrance.
        gameObject()->SetPosition(Away());
        Engine::Tweens::Move(gameObject(), Middle(), _enterTime);
        break;
    case Cat::LuckyCatSchedule::Change::WalkOut: Engine::Tweens::Move(gameObject(), Gone(), _exitTime); break;
    case Cat::LuckyCatSchedule::Change::None: break;
    }
}

}  // namespace Velkgame::Board
