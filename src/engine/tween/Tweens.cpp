/*
 * The makers take a tween from the manager through Make, store what its kind needs and return a
 * handle to it. No start value is stored here. When an object, alpha or accessor that the kind
 * cannot do without is missing, the handle is empty and nothing is taken from the pool.
 */
#include "tween/Tweens.h"

#include "GameObject.h"
#include "tween/TweenManager.h"

namespace Engine {

Tween* Tweens::Make(Tween::Kind kind, GameObject* target, double duration)
{
    Tween* tween = TweenManager::Instance().Create(kind);
    // Zero, negative and NaN durations all become 0, as the comparison is false for each.
    tween->_duration = duration > 0 ? duration : 0;
    if (target) {
        // Keeps the id, not the pointer, so the target can be destroyed while the tween still
        // refers to it.
        tween->_target = target->Id();
        tween->_hasTarget = true;
    }
    return tween;
}

TweenHandle Tweens::Move(GameObject* target, Vec2 to, double duration)
{
    if (!target) return {};
    Tween* t = Make(Tween::Kind::Move, target, duration);
    t->_toV = to;
    return t;
}

TweenHandle Tweens::MovePath(GameObject* target, std::span<const Vec2> points, double duration)
{
    if (!target) return {};
    Tween* t = Make(Tween::Kind::Path, target, duration);
    // Copies the points, so the caller's span need only last for this call.
    t->_path.assign(points.begin(), points.end());
    return t;
}

TweenHandle Tweens::Rotate(GameObject* target, float toDegrees, double duration)
{
    if (!target) return {};
    Tween* t = Make(Tween::Kind::Rotate, target, duration);
    t->_toF = toDegrees;
    return t;
}

TweenHandle Tweens::Scale(GameObject* target, Vec2 to, double duration)
{
    if (!target) return {};
    Tween* t = Make(Tween::Kind::Scale, target, duration);
    t->_toV = to;
    return t;
}

TweenHandle Tweens::Fade(const AlphaTarget& alpha, float to, double duration)
{
    if (!alpha) return {};
    Tween* t = Make(Tween::Kind::Alpha, alpha.owner, duration);
    t->_alpha = alpha;
    t->_toF = to;
    return t;
}

TweenHandle Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float to, double duration,
                       GameObject* target)
{
    // Calling an empty std::function throws, so both are checked before a tween is made; a null
    // target is allowed here.
    if (!getter || !setter) return {};
    Tween* t = Make(Tween::Kind::Float, target, duration);
    t->_getF = std::move(getter);
    t->_setF = std::move(setter);
    t->_toF = to;
    return t;
}

TweenHandle Tweens::Sequence() { return Make(Tween::Kind::Sequence, nullptr, 0); }

int Tweens::Kill(const GameObject* target) { return target ? TweenManager::Instance().KillAll(target) : 0; }

int Tweens::Complete(const GameObject* target) { return target ? TweenManager::Instance().CompleteAll(target) : 0; }

}  // namespace Engine
