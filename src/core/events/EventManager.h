// The game's one event bus, created on first use and kept for the process.
// Subscribers remove themselves when they are destroyed; nothing clears the
// bus in the game (Engine::StaticState::ResetAll empties it for tests).
//
//   EventManager::Subscribe<CatDataChangeEvent>(EventHandler::Bind<&FishBar::OnCatDataChange>(this));
//   EventManager::UnSubscribe<CatDataChangeEvent>(EventHandler::Bind<&FishBar::OnCatDataChange>(this));
#pragma once

#include <concepts>

#include "core/events/EventBase.h"
#include "core/events/EventBus.h"

namespace Velkgame::Core {

class EventManager {
public:
    EventManager() = delete;

    template <std::derived_from<EventBase> T>
    static void Subscribe(EventHandler handler)
    {
        Bus().Subscribe<T>(handler);
    }

    template <std::derived_from<EventBase> T>
    static void SubscribeOnce(EventHandler handler)
    {
        Bus().SubscribeOnce<T>(handler);
    }

    template <std::derived_from<EventBase> T>
    static void UnSubscribe(EventHandler handler)
    {
        Bus().Unsubscribe<T>(handler);
    }

    template <std::derived_from<EventBase> T>
    static void Publish(T* e)
    {
        Bus().Publish<T>(e);
    }

private:
    static Events::EventBus<EventBase>& Bus();
};

}  // namespace Velkgame::Core
