// The base of every event of the game's bus. Handlers receive an EventBase
// and cast it to the event class they subscribed for when they need its payload.
#pragma once

#include "events/Handler.h"

namespace Velkgame::Core {

class EventBase {
public:
    virtual ~EventBase() = default;

protected:
    EventBase() = default;
    EventBase(const EventBase&) = default;
    EventBase& operator=(const EventBase&) = default;
};

using EventHandler = Events::Handler<EventBase>;

}  // namespace Velkgame::Core
