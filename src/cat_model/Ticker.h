// The countdown of one booster (automatic merging, double output): seconds
// left, the minutes and seconds last shown, and the handlers that redraw
// the countdown when the shown value changes and once more when the time
// runs out. Not stored: a boost running when the game closes is lost.
#pragma once

#include <string>
#include <vector>

#include "events/Handler.h"

namespace Velkgame::Cat {

class Ticker {
public:
    // Called with the ticker whose shown time changed.
    using ChangeHandler = Core::Events::Handler<Ticker>;

    float Timer = 0;  // seconds left; the boost runs while above 0
    int M = -1;       // minutes of the last shown countdown
    int S = -1;       // seconds (0 to 59) of the last shown countdown

    bool IsOn() const { return Timer > 0; }
    // "MM:SS" of the last shown countdown.
    std::string LeftTime() const;

    // Adding a handler twice calls it twice; removing takes the latest
    // registration of it, and removing an absent one does nothing.
    void OnMMSSChange(ChangeHandler action);
    void OffMMSSChange(ChangeHandler action);

    // Counts down by dt seconds. While time is left, the handlers run when
    // the shown minutes or seconds change; the step that takes the timer
    // below 0 runs them once more, with the last shown values kept.
    void Update(float dt);

private:
    void CallChangeHandlers();

    std::vector<ChangeHandler> _changeHandlers;
};

}  // namespace Velkgame::Cat
