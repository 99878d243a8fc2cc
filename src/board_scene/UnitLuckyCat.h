// The lucky cat: away for Lucky_Spawn_Interval_Sec seconds, then it walks
// onto the board, stays Lucky_Stay_Interval_Sec seconds and walks out. A tap
// on it opens the lucky-cat panel (its collider's tag "LuckyCat"). One lucky
// cat exists while the board scene is open.
#pragma once

#include "Component.h"
#include "LuckyCatSchedule.h"
#include "Vector.h"

namespace Velkgame::Board {

class UnitLuckyCat : public Engine::Component {
public:
    static constexpr float _leftX = -5;
    static constexpr float _midX = -1;
    static constexpr float _rightX = 5;
    static constexpr float _y = -4.5f;  // on the 720x1280 screen; it keeps its height above the bottom
    static constexpr float _enterTime = 4;
    static constexpr float _exitTime = 4;

    static UnitLuckyCat* Instance();

    // Where it waits off the screen's left side, and where it walks to, on
    // the current screen.
    static Engine::Vec2 Away();
    static Engine::Vec2 Middle();
    static Engine::Vec2 Gone();

    // Back to the start, away for _t0 seconds again.
    void Disappear();
    // The screen changed: to where its stage rests on the new one (a walk
    // under way ends at once).
    void Refit();

    int State() const { return _schedule.State(); }
    float Timer() const { return _schedule.Timer(); }
    float T0() const { return _schedule.T0(); }
    float T1() const { return _schedule.T1(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Cat::LuckyCatSchedule _schedule;
};

}  // namespace Velkgame::Board
