// When the windowed loop starts its next frame. Frames keep a steady cadence
// at the display's rate and never start sooner than one display interval
// after the last; once the player has not touched the game for a while, the
// cadence drops to the idle rate, which the idle loops of a screen
// (breathing cats, fish flying to the bar, blinking buttons) look the same at. Times are
// seconds of a steady clock, so tests drive the pacer with plain numbers.
#pragma once

namespace Engine {

class FramePacer {
public:
    static constexpr double IdleRate = 30;
    // How long after the last input the idle rate starts.
    static constexpr double IdleAfterSeconds = 1;

    // `displayRate` in Hz; unknown (0 or less) counts as 60.
    explicit FramePacer(double displayRate);

    // A frame starts at `now`; `busy`: the frame before it had input;
    // `animating`: a smooth animation runs (a spin, a merge), which keeps
    // the display's rate while it lasts and not a moment longer.
    void BeginFrame(double now, bool busy, bool animating = false);

    // The soonest the next frame may start, woken by an event: one display
    // interval after this one (the deadline, when that is sooner by the
    // jitter of a late wake-up).
    double Earliest() const;
    // When the next frame starts if no event comes first.
    double Deadline() const { return _deadline; }
    bool IsIdle() const;
    double DisplayInterval() const { return _displayInterval; }

private:
    double _displayInterval;
    double _idleInterval;
    double _start = 0;
    double _deadline = 0;
    double _lastBusy = -1e300;
    bool _started = false;
    bool _animating = false;
};

}  // namespace Engine
