#include "FramePacer.h"

#include <algorithm>

namespace Engine {

FramePacer::FramePacer(double displayRate)
    : _displayInterval(1 / (displayRate > 0 ? displayRate : 60.0)),
      _idleInterval(std::max(_displayInterval, 1 / IdleRate))
{
}

bool FramePacer::IsIdle() const { return !_animating && _start - _lastBusy >= IdleAfterSeconds; }

double FramePacer::Earliest() const { return std::min(_start + _displayInterval, _deadline); }

void FramePacer::BeginFrame(double now, bool busy, bool animating)
{
    if (busy) _lastBusy = now;
    _animating = animating;
    _start = now;
    const double interval = IsIdle() ? _idleInterval : _displayInterval;
    // The cadence follows the previous deadline, so sleeping a little late
    // does not slow the rate; a frame that ran over (or a wake-up on input)
    // restarts the cadence from now instead of catching up in a burst.
    const bool onCadence = _started && now >= _deadline && now - _deadline < _displayInterval;
    _deadline = (onCadence ? _deadline : now) + interval;
    _started = true;
}

}  // namespace Engine
