// The cost of one event publish on the game's bus, as a screen refresh
// pays it: ten subscribers of one event type, the shared event instance.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

#include "events/CoreEvents.h"
#include "events/EventManager.h"

namespace {

using namespace Velkgame::Core;

class Counter {
public:
    void OnEvent(EventBase&) { benchmark::DoNotOptimize(++_count); }
    EventHandler Handler() { return EventHandler::Bind<&Counter::OnEvent>(this); }

private:
    long _count = 0;
};

void PublishToTenSubscribers(benchmark::State& state)
{
    std::array<Counter, 10> subscribers;
    std::array<Engine::Connection, 10> connections;
    for (std::size_t i = 0; i < subscribers.size(); ++i) {
        connections[i] = EventManager::Connect<RedPointUpdateEvent>(subscribers[i].Handler());
    }
    for (auto _ : state) RedPointUpdateEvent::NotifyEvent();
}

BENCHMARK(PublishToTenSubscribers)->Name("event publish to 10 subscribers");

}  // namespace
