// Counts the publications of one event class on the game's bus while it
// lives (it holds the connection), for tests of what publishes when.
#pragma once

#include "Connection.h"
#include "events/EventManager.h"

namespace Harness {

template <class TEvent>
class EventCounter {
public:
    EventCounter() : _connection(Velkgame::Core::EventManager::Connect<TEvent>(Handler())) {}
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;

    int Count() const { return _count; }

private:
    void On(Velkgame::Core::EventBase&) { ++_count; }
    Velkgame::Core::EventHandler Handler() { return Velkgame::Core::EventHandler::Bind<&EventCounter::On>(this); }
    int _count = 0;
    Engine::Connection _connection;
};

}  // namespace Harness
