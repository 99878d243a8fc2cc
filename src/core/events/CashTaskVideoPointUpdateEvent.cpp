/*
 * Publishes the event with a pooled object; one taken through GetInstance goes back through
 * Release instead.
 */
#include "events/CashTaskVideoPointUpdateEvent.h"

#include "events/EventManager.h"
#include "pool/GenericPool.h"

namespace Velkgame::Core {

using Pool = GenericPool<CashTaskVideoPointUpdateEvent>;

CashTaskVideoPointUpdateEvent* CashTaskVideoPointUpdateEvent::GetInstance() { return Pool::Get(); }

void CashTaskVideoPointUpdateEvent::Release() { Pool::Release(this); }

void CashTaskVideoPointUpdateEvent::NotifyEvent()
{
    CashTaskVideoPointUpdateEvent* event = nullptr;
    // Back to the pool even when a handler fails.
    const auto loan = Pool::Get(event);
    // The loan must stay a named variable: an unnamed one would end before this publish and return
    // the event too early.
    EventManager::Publish<CashTaskVideoPointUpdateEvent>(event);
}

}  // namespace Velkgame::Core
