// One animation run by the tween manager: a move (straight or along a
// path), a rotation, a scale, a fade, any float, or a sequence of those with
// intervals, parallel groups and callbacks. Tweens are pooled: a finished or
// killed tween goes back to the manager and is reused, so code holds a
// TweenHandle, which knows when its tween is gone.
//
// Safe mode is always on: a tween whose target object was destroyed (or
// renewed by its pool) ends silently, without its completion callback; a
// sequence ends the same way when any of its tweens loses its target. A
// completion callback also runs only while its own owner lives (Callback.h).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Callback.h"
#include "ObjectId.h"
#include "Vector.h"
#include "tween/AlphaTarget.h"
#include "tween/Ease.h"

namespace Engine {

class TweenManager;

class Tween {
public:
    enum class Kind { Move, Path, Rotate, Scale, Alpha, Float, Sequence, Interval, Callback };
    enum class Result { Running, Finished, TargetLost };

    Kind kind() const { return _kind; }
    bool IsAlive() const { return _alive; }
    std::uint32_t Version() const { return _version; }

private:
    friend class TweenManager;
    friend class TweenHandle;
    friend class Tweens;

    // A group of tweens of a sequence that run together.
    struct Step {
        std::size_t first = 0, count = 0;
    };

    void Clear();
    bool TargetLost() const;
    bool Targets(const GameObject* object) const;
    // Runs for dt seconds; on Finished, `leftover` is the part of dt not
    // needed, so the next tween of a sequence uses it.
    Result Advance(double dt, double& leftover);
    Result AdvanceSequence(double dt, double& leftover);
    // Jumps to the end: every remaining value and callback, in order.
    Result Finish();
    void Begin();
    void Apply(float progress);
    void FireComplete();
    Vec2 PathPoint(float progress) const;

    Kind _kind = Kind::Interval;
    std::uint32_t _version = 1;
    bool _alive = false;
    bool _started = false;
    bool _done = false;
    bool _isChild = false;
    bool _speedBased = false;
    bool _fullRate = false;
    ObjectId _target;
    bool _hasTarget = false;
    Ease _ease = Ease::Linear;
    double _delay = 0, _delayElapsed = 0;
    double _duration = 0, _elapsed = 0;

    Vec2 _fromV, _toV;
    float _fromF = 0, _toF = 0;
    std::vector<Vec2> _path;          // the points after the start point
    std::vector<float> _pathLengths;  // cumulative, from the start point
    AlphaTarget _alpha;
    std::function<float()> _getF;
    std::function<void(float)> _setF;
    Callback _onComplete;

    std::vector<Tween*> _children;
    std::vector<Step> _steps;
    std::size_t _currentStep = 0;
};

// Names one tween; it stays valid while that tween runs. Setters return the
// handle so a tween is configured in one expression:
//
//   Tweens::Move(cat, to, 0.4f).SetEase(Ease::OutQuad).OnComplete({this, [this] { Land(); }});
//
// A tween is configured in the frame it is made, before it first runs.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Tween* tween) : _tween(tween), _version(tween ? tween->Version() : 0) {}

    bool IsActive() const { return _tween && _tween->IsAlive() && _tween->Version() == _version; }
    explicit operator bool() const { return IsActive(); }
    bool operator==(const TweenHandle&) const = default;

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(double seconds);
    // The duration given at creation is read as a speed (units, degrees or
    // alpha per second); the time is worked out when the tween starts.
    TweenHandle& SetSpeedBased(bool speedBased = true);
    // The object whose destruction ends the tween silently (moves, rotations
    // and scales have their object; fades the alpha's owner).
    TweenHandle& SetTarget(GameObject* target);
    TweenHandle& OnComplete(Callback callback);
    // A motion the eye follows (a spin, a merge, an icon flying): while it
    // runs, a window draws at the display's rate instead of the idle rate.
    TweenHandle& SetFullRate();

    // Sequences only: the tween runs after everything appended so far.
    TweenHandle& Append(TweenHandle tween);
    // Sequences only: the tween runs together with the last appended one.
    TweenHandle& Join(TweenHandle tween);
    TweenHandle& AppendInterval(double seconds);
    TweenHandle& AppendCallback(Callback callback);

    // Finishes at once: end values, then the callbacks in order.
    void Complete();
    // Stops at once; no callback.
    void Kill();

private:
    Tween* Live() const { return IsActive() ? _tween : nullptr; }
    Tween* _tween = nullptr;
    std::uint32_t _version = 0;
};

}  // namespace Engine
