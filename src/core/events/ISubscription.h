// One handler's registration for one event type on a bus.
#pragma once

#include "events/Handler.h"

namespace Velkgame::Core::Events {

template <class TEventClass>
class ISubscription {
public:
    virtual ~ISubscription() = default;

    virtual bool IsOnce() const = 0;
    virtual void IsOnce(bool value) = 0;
    virtual const Handler<TEventClass>& SubscriptionToken() const = 0;
    // Calls the handler with the event.
    virtual void Publish(TEventClass* eventClass) = 0;
};

}  // namespace Velkgame::Core::Events
