// The cat board record was saved or explicitly notified. CatManager exposes
// it as its nested event class:
//
//   class CatManager { public: using CatDataChangeEvent = Velkgame::Cat::CatDataChangeEvent; ... };
//
// Both names denote one class, so they reach the same subscribers.
#pragma once

#include "events/SharedEvent.h"

namespace Velkgame::Core {

class CatDataChangeEvent final : public Core::SharedEvent<CatDataChangeEvent> {};

}  // namespace Velkgame::Core
