// Easing curves: how a tween's progress (0..1 of its time) maps to the
// progress of its value. Every curve starts at 0 and ends at 1; the back and
// elastic curves overshoot in between.
#pragma once

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};

// The eased progress for a time progress t, clamped to 0..1 first.
float Evaluate(Ease ease, float t);

}  // namespace Engine
