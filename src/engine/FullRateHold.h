// A hold on the display's full frame rate for motion that is not a tween (a
// routine stepping a cursor from cell to cell): while any hold lives, the
// window keeps the display's rate, and the idle rate comes back with the
// first frame after the last one ends. A hold kept in a routine's frame ends
// with the routine, also when its host stops it.
//
//   const Engine::FullRateHold fullRate;  // for the rest of the routine
#pragma once

namespace Engine {

class FullRateHold {
public:
    FullRateHold() { ++_held; }
    ~FullRateHold() { --_held; }
    FullRateHold(const FullRateHold&) = delete;
    FullRateHold& operator=(const FullRateHold&) = delete;

    static bool AnyHeld() { return _held > 0; }

private:
    static inline int _held = 0;
};

}  // namespace Engine
