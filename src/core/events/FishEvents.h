// The fish amount increased or decreased, or was explicitly notified.
// FishManager exposes it as its nested event class:
//
//   class FishManager { public: using FishDataChangeEvent = Velkgame::Cat::FishDataChangeEvent; ... };
//
// Both names denote one class, so they reach the same subscribers.
#pragma once

#include "events/SharedEvent.h"

namespace Velkgame::Core {

class FishDataChangeEvent final : public Core::SharedEvent<FishDataChangeEvent> {};

}  // namespace Velkgame::Core
