// Making tweens. Positions are world positions (GameObject::Position),
// rotations and scales the object's own; every duration is in seconds of
// game time unless the tween is made speed based.
//
//   auto seq = Tweens::Sequence();
//   seq.Append(Tweens::Move(unit, up, 0.6)).AppendInterval(0.5).Append(Tweens::Move(unit, home, 3).SetSpeedBased());
//   seq.OnComplete([this, unit] { Land(unit); });
#pragma once

#include <functional>
#include <span>

#include "tween/Tween.h"

namespace Engine {

class Tweens {
public:
    Tweens() = delete;

    // A straight line at constant speed (unless eased) to `to`.
    static TweenHandle Move(GameObject* target, Vec2 to, double duration);
    // Through the points in turn, in straight lines, at one constant speed
    // over the whole path.
    static TweenHandle MovePath(GameObject* target, std::span<const Vec2> points, double duration);
    static TweenHandle Rotate(GameObject* target, float toDegrees, double duration);
    static TweenHandle Scale(GameObject* target, Vec2 to, double duration);
    // `alpha` from AlphaOf(image), AlphaOf(sprite), AlphaOf(group) ...
    static TweenHandle Fade(const AlphaTarget& alpha, float to, double duration);
    // Any float through a getter and a setter (an anchored y, a fill amount);
    // `target` is the object whose destruction ends it.
    static TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float to, double duration,
                          GameObject* target);
    static TweenHandle Sequence();

    // Every tween animating the object: stopped without callbacks, or
    // finished at once with them. Answers how many.
    static int Kill(const GameObject* target);
    static int Complete(const GameObject* target);

private:
    static Tween* Make(Tween::Kind kind, GameObject* target, double duration);
};

}  // namespace Engine
