// When the lucky cat walks onto the board and when it leaves: away for
// Lucky_Spawn_Interval_Sec, then on the board for Lucky_Stay_Interval_Sec,
// and again. The board's lucky cat walks by it; the economy simulator's
// players meet the lucky cat by it.
#pragma once

namespace Velkgame::Cat {

class LuckyCatSchedule {
public:
    enum class Change { None, WalkIn, WalkOut };

    // Reads the two intervals from the global parameters and starts away.
    void Start();
    // Back to the start, away for the whole interval again.
    void Reset();
    // Advances by dt seconds; says when the cat walks in or out.
    Change Update(float dt);

    int State() const { return _state; }
    float Timer() const { return _timer; }
    float T0() const { return _t0; }
    float T1() const { return _t1; }
    bool IsOnBoard() const { return _state == 1; }

private:
    float _timer = 0;
    int _state = 0;
    float _t0 = 90;
    float _t1 = 60;
};

}  // namespace Velkgame::Cat
