// The game's one event bus, created on first use and kept for the process.
// A component subscribes for as long as it lives: the subscription is a
// connection the component keeps, released when it is destroyed. Nothing
// clears the bus in the game (Engine::StaticState::ResetAll empties it for
// tests).
//
//   EventManager::Subscribe<CatDataChangeEvent>(this, EventHandler::Bind<&FishBar::OnCatDataChange>(this));
//
// Code that is not a component holds the Connection itself (Connect). There
// is no bare subscribe/unsubscribe pair: every subscription has an owner that
// ends it.
#pragma once

#include <concepts>
#include <cstdint>

#include "Connection.h"
#include "events/EventBase.h"
#include "events/EventBus.h"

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
    // subscription's key: release the old connection of a handler before
    // connecting it again (the bus refuses the same handler twice). A
    // connection made before the bus was emptied releases nothing, so it
    // cannot end the same handler's later subscription.
    template <std::derived_from<EventBase> T>
    static Engine::Connection Connect(EventHandler handler)
    {
        Bus().Subscribe<T>(handler);
        return Engine::Connection([handler, generation = Generation()] {
            if (generation == Generation()) Bus().Unsubscribe<T>(handler);
        });
    }

    template <std::derived_from<EventBase> T>
    static void Publish(T* e)
    {
        Bus().Publish<T>(e);
    }

private:
    static Events::EventBus<EventBase>& Bus();
    // How many times the bus has been emptied.
    static std::uint64_t Generation();
    static void KeepFor(Engine::Component* owner, Engine::Connection connection);
};

}  // namespace Velkgame::Core
