// The game's event bus: one typed signal (Engine::Signal) per event class,
// created on first use and kept for the process. Publish<T> reaches exactly
// the handlers subscribed with the same T, by the signal's delivery rules;
// handlers of a base or derived class are not reached. Publishing allocates
// nothing.
//
// A component subscribes for as long as it lives: the subscription is a
// connection the component keeps, released when it is destroyed.
//
//   EventManager::Subscribe<CatDataChangeEvent>(this, EventHandler::Bind<&FishBar::OnCatDataChange>(this));
//
// Code that is not a component holds the Connection itself (Connect). There
// is no bare subscribe/unsubscribe pair: every subscription has an owner that
// ends it. Nothing clears the bus in the game (Engine::StaticState::ResetAll
// empties it for tests).
#pragma once

#include <concepts>
#include <stdexcept>

#include "Connection.h"
#include "Signal.h"
#include "events/EventBase.h"

namespace Engine {
class Component;
}  // namespace Engine

namespace Velkgame::Core {

class EventManager {
public:
    EventManager() = delete;

    // Until `owner` is destroyed.
    template <std::derived_from<EventBase> T>
    static void Subscribe(Engine::Component* owner, EventHandler handler)
    {
        KeepFor(owner, Connect<T>(handler));
    }

    // Until the connection is released or destroyed. The handler is the
    // subscription's key: it holds one subscription at a time, of any event
    // class, so connecting it again fails (Events::DuplicateKeyError) until
    // the first connection is released, and a subscriber of several classes
    // binds one handler per class. A null handler fails with
    // std::invalid_argument "action". A connection made before the bus was
    // emptied releases nothing, so it cannot end the same handler's later
    // subscription.
    template <std::derived_from<EventBase> T>
    static Engine::Connection Connect(EventHandler handler)
    {
        return Register(handler, &ConnectTo<T>);
    }

    // A null event fails with std::invalid_argument and reaches nobody.
    template <std::derived_from<EventBase> T>
    static void Publish(T* e)
    {
        if (e == nullptr) throw std::invalid_argument("eventItem");
        SignalOf<T>().Emit(*e);
    }

private:
    using EventSignal = Engine::Signal<EventHandler>;

    template <class T>
    static EventSignal& SignalOf()
    {
        // Never destroyed: a connection held by a static (the data managers)
        // is released at process exit, after a function-local signal would be gone.
        static auto* s_signal = new EventSignal();
        return *s_signal;
    }

    template <class T>
    static Engine::Connection ConnectTo(EventHandler handler)
    {
        return SignalOf<T>().Connect(handler);
    }

    // Checks and records the handler, then connects it with `connect`.
    static Engine::Connection Register(EventHandler handler, Engine::Connection (*connect)(EventHandler));
    static void KeepFor(Engine::Component* owner, Engine::Connection connection);
};

}  // namespace Velkgame::Core
