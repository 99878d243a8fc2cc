// The pattern every shared-instance event follows: one event object per
// class, created on first use, and NotifyEvent publishing it under its own
// class. An event with a payload declares its own NotifyEvent, which sets the
// payload on the shared object before publishing; since the next notify
// overwrites it, handlers read the payload during delivery only.
#pragma once

#include "events/EventBase.h"
#include "events/EventManager.h"

namespace Velkgame::Core {

template <class TSelf>
class SharedEvent : public EventBase {
public:
    static TSelf& Instance()
    {
        static TSelf instance;
        return instance;
    }

    static void NotifyEvent() { EventManager::Publish<TSelf>(&Instance()); }

protected:
    SharedEvent() = default;
};

}  // namespace Velkgame::Core
