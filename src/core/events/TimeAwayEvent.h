// The game came back from the background and the time it was away has been
// added to the offline time: the home screen offers the offline award, and
// running boosters count the time away down.
#pragma once

#include "events/SharedEvent.h"

namespace Velkgame::Core {

class TimeAwayEvent final : public SharedEvent<TimeAwayEvent> {
public:
    // Whole seconds away; read during delivery only.
    double Seconds() const { return _seconds; }

    static void NotifyEvent(double seconds)
    {
        Instance()._seconds = seconds;
        SharedEvent::NotifyEvent();
    }

private:
    double _seconds = 0;
};

}  // namespace Velkgame::Core
