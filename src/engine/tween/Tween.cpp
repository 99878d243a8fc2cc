/*
 * Changes values over time: Advance spends a frame's seconds on the delay first and then on the
 * tween, and Apply writes the eased value to the target. Begin reads the start value only once the
 * delay is over, so a tween later in a sequence continues from where the earlier ones left its
 * object. A sequence runs its children step by step and hands the time left from one step to the
 * next. It fires its children's completion callbacks itself, while its own is left to whoever
 * advances it. TweenHandle sets tweens up and does nothing when its tween is no longer live.
 */
#include "tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "GameObject.h"
#include "ObjectIds.h"
#include "tween/TweenManager.h"

namespace Engine {
namespace {

constexpr double kTimeEpsilon = 1e-9;

}  // namespace

void Tween::Clear()
{
    // The version survives, so old handles stay invalid; containers keep
    // their capacity for the next use.
    _alive = _started = _done = _isChild = _speedBased = _fullRate = _hasTarget = false;
    _target = {};
    _ease = Ease::Linear;
    _delay = _delayElapsed = _duration = _elapsed = 0;
    _fromV = _toV = {};
    _fromF = _toF = 0;
    _path.clear();
    _pathLengths.clear();
    _alpha = {};
    _getF = nullptr;
    _setF = nullptr;
    _onComplete = nullptr;
    _children.clear();
    _steps.clear();
    _currentStep = 0;
}

bool Tween::TargetLost() const
{
    if (_hasTarget && !ObjectIds::Resolve(_target)) return true;
    // A sequence is lost as soon as one unfinished child is, even a child in a later step.
    // Finished children are passed over, so an object may be destroyed once its part is done.
    for (const Tween* child : _children) {
        if (child->_alive && !child->_done && child->TargetLost()) return true;
    }
    return false;
}

bool Tween::Targets(const GameObject* object) const
{
    if (_hasTarget && _target == object->Id()) return true;
    // Unlike TargetLost, this also counts children that are already done.
    return std::any_of(_children.begin(), _children.end(), [object](const Tween* c) { return c->Targets(object); });
}

void Tween::Begin()
{
    _started = true;
    // TargetLost has to be ruled out before this runs, since the move, path, rotate and scale
    // cases use the object without a null test.
    GameObject* target = ObjectIds::Resolve(_target);
    float distance = 0;
    switch (_kind) {
    case Kind::Move:
        _fromV = target->Position();
        distance = Vec2::Distance(_fromV, _toV);
        break;
    case Kind::Path: {
        _fromV = target->Position();
        _pathLengths.clear();
        Vec2 previous = _fromV;
        // Stores running lengths: from (0, 0) through (3, 4) and (3, 10) they are 5 and 11, and
        // the distance ends at 11.
        for (const Vec2& point : _path) {
            distance += Vec2::Distance(previous, point);
            _pathLengths.push_back(distance);
            previous = point;
        }
        break;
    }
    case Kind::Rotate:
        _fromF = target->localRotation;
        distance = std::fabs(_toF - _fromF);
        break;
    case Kind::Scale:
        _fromV = target->localScale;
        distance = Vec2::Distance(_fromV, _toV);
        break;
    case Kind::Alpha:
        _fromF = _alpha.Get();
        distance = std::fabs(_toF - _fromF);
        break;
    case Kind::Float:
        _fromF = _getF();
        distance = std::fabs(_toF - _fromF);
        break;
    case Kind::Sequence: _currentStep = 0; break;
    case Kind::Interval:
    case Kind::Callback: break;
    }
    // A speed-based tween holds its speed in _duration until now: 300 units at 150 per second
    // become 2 seconds. A second run would divide again, so _started must guard this method. A
    // speed of zero gives a duration of 0, which ends the tween at once.
    if (_speedBased) _duration = _duration > 0 ? distance / _duration : 0;
}

Vec2 Tween::PathPoint(float progress) const
{
    if (_path.empty()) return _fromV;
    const float total = _pathLengths.back();
    if (total <= 0) return _path.back();
    const float at = progress * total;
    // Finds the segment that holds the distance. With lengths 5 and 11, progress 0.5 gives 5.5,
    // which falls in the second segment, 0.5 / 6 of the way from (3, 4) to (3, 10). Curves that
    // overshoot can ask for more than the total, which uses the last segment, or for less than 0,
    // which uses the first.
    const auto it = std::lower_bound(_pathLengths.begin(), _pathLengths.end(), at);
    const std::size_t i =
        it == _pathLengths.end() ? _path.size() - 1 : static_cast<std::size_t>(it - _pathLengths.begin());
    const Vec2 from = i == 0 ? _fromV : _path[i - 1];
    const float start = i == 0 ? 0 : _pathLengths[i - 1];
    const float length = _pathLengths[i] - start;
    // The length is 0 when the first point equals the start and progress is 0; the test avoids
    // dividing by it.
    return length > 0 ? Vec2::Lerp(from, _path[i], (at - start) / length) : _path[i];
}

void Tween::Apply(float progress)
{
    GameObject* target = ObjectIds::Resolve(_target);
    switch (_kind) {
    case Kind::Move: target->SetPosition(Vec2::Lerp(_fromV, _toV, progress)); break;
    case Kind::Path: target->SetPosition(PathPoint(progress)); break;
    case Kind::Rotate: target->localRotation = _fromF + (_toF - _fromF) * progress; break;
    case Kind::Scale: target->localScale = Vec2::Lerp(_fromV, _toV, progress); break;
    case Kind::Alpha: _alpha.Set(_fromF + (_toF - _fromF) * progress); break;
    case Kind::Float: _setF(_fromF + (_toF - _fromF) * progress); break;
    case Kind::Sequence:
    case Kind::Interval:
    case Kind::Callback: break;
    }
}

void Tween::FireComplete() { _onComplete(); }

Tween::Result Tween::Advance(double dt, double& leftover)
{
    if (TargetLost()) return Result::TargetLost;
    if (_delayElapsed < _delay) {
        _delayElapsed += dt;
        if (_delayElapsed < _delay) return Result::Running;
        // Only the surplus of the frame that ends the delay goes to the tween: with a delay of
        // 0.25 s and frames of 0.1 s, the third frame passes on 0.05 s.
        dt = _delayElapsed - _delay;
    }
    if (!_started) Begin();
    if (_kind == Kind::Sequence) return AdvanceSequence(dt, leftover);
    _elapsed += dt;
    // Frame times do not add up exactly (ten frames of 0.1 s fall short of
    // 1 s by a rounding error); such a shortfall counts as the end.
    if (_elapsed >= _duration - kTimeEpsilon) {
        // The end bypasses the curve, so rounding in the curve cannot leave the value short of its
        // goal.
        Apply(1);
        // The maximum matters when the tolerance ended the tween slightly early, where the
        // difference is negative.
        leftover = std::max(0.0, _elapsed - _duration);
        return Result::Finished;
    }
    // A duration of 0 has already finished above, so this does not divide by zero.
    Apply(Evaluate(_ease, static_cast<float>(_elapsed / _duration)));
    return Result::Running;
}

Tween::Result Tween::AdvanceSequence(double dt, double& leftover)
{
    while (_currentStep < _steps.size()) {
        // Copied rather than referenced, because a callback fired below could append a step and
        // move the vector's storage.
        const Step step = _steps[_currentStep];
        bool stepDone = true;
        double stepLeftover = dt;
        for (std::size_t i = step.first; i < step.first + step.count; ++i) {
            Tween* child = _children[i];
            // A killed child counts as finished, so it does not hold up its step.
            if (!child->_alive || child->_done) continue;
            double childLeftover = 0;
            const Result result = child->Advance(dt, childLeftover);
            if (result == Result::TargetLost) return Result::TargetLost;
            if (result == Result::Running) {
                stepDone = false;
                continue;
            }
            // Marked before its callback runs, so a Finish called from inside that callback skips
            // this child and does not fire it twice.
            child->_done = true;
            // The step ends with its last child, so the smallest remainder counts: children ending
            // with 0.03 s and 0.01 s to spare leave 0.01 s for the next step.
            stepLeftover = std::min(stepLeftover, childLeftover);
            child->FireComplete();
            // A callback may have killed or completed this sequence.
            if (!_alive) return Result::Running;
        }
        if (!stepDone) return Result::Running;
        dt = stepLeftover;
        ++_currentStep;
    }
    leftover = dt;
    return Result::Finished;
}

Tween::Result Tween::Finish()
{
    if (TargetLost()) return Result::TargetLost;
    if (!_started) Begin();
    if (_kind != Kind::Sequence) {
        Apply(1);
        return Result::Finished;
    }
    // Delays are ignored, but the children still begin and end in order, so each starts from the
    // values the earlier ones left, and the callbacks fire in step order. Counting with
    // _currentStep lets a sequence that is partly played go on from its current step.
    for (; _currentStep < _steps.size(); ++_currentStep) {
        const Step step = _steps[_currentStep];
        for (std::size_t i = step.first; i < step.first + step.count; ++i) {
            Tween* child = _children[i];
            if (!child->_alive || child->_done) continue;
            if (child->Finish() == Result::TargetLost) return Result::TargetLost;
            child->_done = true;
            child->FireComplete();
            if (!_alive) return Result::Running;
        }
    }
    return Result::Finished;
}

// --- handle ---

TweenHandle& TweenHandle::SetEase(Ease ease)
{
    if (Tween* t = Live()) t->_ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(double seconds)
{
    if (Tween* t = Live()) t->_delay = std::max(0.0, seconds);
    return *this;
}

TweenHandle& TweenHandle::SetSpeedBased(bool speedBased)
{
    // Has an effect only before the tween begins, because Begin is where the speed becomes
    // seconds.
    if (Tween* t = Live()) t->_speedBased = speedBased;
    return *this;
}

TweenHandle& TweenHandle::SetFullRate()
{
    if (Tween* t = Live()) t->_fullRate = true;
    return *this;
}

TweenHandle& TweenHandle::SetTarget(GameObject* target)
{
    if (Tween* t = Live()) {
        // The target is also what TargetLost watches, so a Float tween given one reports the loss
        // once that object is gone.
        t->_target = target ? target->Id() : ObjectId{};
        t->_hasTarget = target != nullptr;
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(Callback callback)
{
    if (Tween* t = Live()) t->_onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::Append(TweenHandle tween)
{
    Tween* t = Live();
    Tween* child = tween.Live();
    // A tween may have one parent only, since two sequences would both advance it. A refused tween
    // is left as it was.
    if (!t || !child || t->_kind != Tween::Kind::Sequence || child == t || child->_isChild) return *this;
    child->_isChild = true;
    // A step is the index of its first child and a count: appending A, joining B and appending C
    // gives {0, 2} and {2, 1}.
    t->_steps.push_back({t->_children.size(), 1});
    t->_children.push_back(child);
    return *this;
}

TweenHandle& TweenHandle::Join(TweenHandle tween)
{
    Tween* t = Live();
    // With no step to join yet, the tween opens the first one; the code below needs a last step to
    // grow.
    if (t && t->_kind == Tween::Kind::Sequence && t->_steps.empty()) return Append(tween);
    Tween* child = tween.Live();
    if (!t || !child || t->_kind != Tween::Kind::Sequence || child == t || child->_isChild) return *this;
    // The last step always ends the children list, so it just grows.
    child->_isChild = true;
    ++t->_steps.back().count;
    t->_children.push_back(child);
    return *this;
}

TweenHandle& TweenHandle::AppendInterval(double seconds)
{
    // Tested before Create, so a refused call leaves no stray interval tween behind.
    if (!Live() || _tween->_kind != Tween::Kind::Sequence) return *this;
    Tween* interval = TweenManager::Instance().Create(Tween::Kind::Interval);
    interval->_duration = std::max(0.0, seconds);
    return Append(TweenHandle(interval));
}

TweenHandle& TweenHandle::AppendCallback(Callback callback)
{
    if (!Live() || _tween->_kind != Tween::Kind::Sequence) return *this;
    Tween* call = TweenManager::Instance().Create(Tween::Kind::Callback);
    // A tween of this kind changes no value; its whole work is this callback, which the sequence
    // fires when its step is reached.
    call->_onComplete = std::move(callback);
    return Append(TweenHandle(call));
}

void TweenHandle::Complete()
{
    if (Tween* t = Live()) TweenManager::Instance().Complete(t);
}

void TweenHandle::Kill()
{
    if (Tween* t = Live()) TweenManager::Instance().Kill(t);
}

}  // namespace Engine
