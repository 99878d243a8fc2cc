#include "core/events/EventManager.h"

#include "core/events/IEventBus.h"
#include "engine/StaticState.h"

namespace Velkgame::Core {

static_assert(Events::IEventBus<Events::EventBus<EventBase>, EventBase, EventBase>);

Events::EventBus<EventBase>& EventManager::Bus()
{
    static Events::EventBus<EventBase> s_bus;
    [[maybe_unused]] static const bool registered = (Engine::StaticState::Register([] { s_bus.Clear(); }), true);
    return s_bus;
}

}  // namespace Velkgame::Core
