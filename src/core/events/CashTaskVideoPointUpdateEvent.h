// The cash task's video points changed. Unlike the other events it has no
// shared instance: each notify borrows an event object from its GenericPool
// and returns it when the publish has returned, so handlers must not keep it.
#pragma once

#include "events/EventBase.h"

namespace Velkgame::Core {

class CashTaskVideoPointUpdateEvent final : public EventBase {
public:
    static CashTaskVideoPointUpdateEvent* GetInstance();
    // Returns this object to the pool.
    void Release();
    static void NotifyEvent();
};

}  // namespace Velkgame::Core
