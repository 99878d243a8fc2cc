#include "events/EventManager.h"

#include <cstdint>
#include <unordered_map>

#include "Component.h"
#include "StaticState.h"
#include "events/DuplicateKeyError.h"

namespace Velkgame::Core {
namespace {

// Every subscribed handler with its connection to its event's signal.
// Emptying it ends every subscription; the generation tells connections
// made before that they have nothing left to release.
struct Subscriptions {
    std::unordered_map<EventHandler, Engine::Connection, EventHandler::Hash> byHandler;
    std::uint64_t generation = 0;
};

Subscriptions& All()
{
    // Never destroyed, like the signals (EventManager::SignalOf).
    static auto* s_all = new Subscriptions();
    [[maybe_unused]] static const bool registered = (Engine::StaticState::Register([] {
                                                         s_all->byHandler.clear();
                                                         ++s_all->generation;
                                                     }),
                                                     true);
    return *s_all;
}

}  // namespace

Engine::Connection EventManager::Register(EventHandler handler, Engine::Connection (*connect)(EventHandler))
{
    if (!handler) throw std::invalid_argument("action");
    Subscriptions& all = All();
    auto [entry, added] = all.byHandler.try_emplace(handler);
    if (!added) throw Events::DuplicateKeyError();
    try {
        entry->second = connect(handler);
    } catch (...) {
        all.byHandler.erase(entry);
        throw;
    }
    return Engine::Connection([handler, generation = all.generation] {
        Subscriptions& current = All();
        if (generation == current.generation) current.byHandler.erase(handler);
    });
}

void EventManager::KeepFor(Engine::Component* owner, Engine::Connection connection)
{
    owner->Keep(std::move(connection));
}

}  // namespace Velkgame::Core
