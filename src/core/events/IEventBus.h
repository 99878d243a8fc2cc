// What a type-keyed event bus offers. The operations are templates over the
// concrete event type, so the interface is a concept rather than a base class.
#pragma once

#include "events/Handler.h"

namespace Velkgame::Core::Events {

template <class TBus, class TEventBase, class T>
concept IEventBus = requires(TBus& bus, Handler<TEventBase> handler, T* eventItem)
{
    bus.template Subscribe<T>(handler);
    bus.template SubscribeOnce<T>(handler);
    bus.template Unsubscribe<T>(handler);
    bus.template Publish<T>(eventItem);
};

}  // namespace Velkgame::Core::Events
