#include "events/EventManager.h"

#include "Component.h"
#include "StaticState.h"
#include "events/IEventBus.h"

namespace Velkgame::Core {

static_assert(Events::IEventBus<Events::EventBus<EventBase>, EventBase, EventBase>);

namespace {

std::uint64_t s_generation = 0;

}  // namespace

Events::EventBus<EventBase>& EventManager::Bus()
{
    // Never destroyed: a connection held by a static (the data managers) is
    // released at process exit, after a function-local bus would be gone.
    static auto* s_bus = new Events::EventBus<EventBase>();
    [[maybe_unused]] static const bool registered = (Engine::StaticState::Register([] {
                                                         s_bus->Clear();
                                                         ++s_generation;
                                                     }),
                                                     true);
    return *s_bus;
}

std::uint64_t EventManager::Generation() { return s_generation; }

void EventManager::KeepFor(Engine::Component* owner, Engine::Connection connection)
{
    owner->Keep(std::move(connection));
}

}  // namespace Velkgame::Core
