// The bus's subscription record: a handler, set once and never null, and
// whether it ends after its first delivery.
#pragma once

#include <stdexcept>

#include "events/ISubscription.h"

namespace Velkgame::Core::Events {

template <class TEventClass>
class SubScription final : public ISubscription<TEventClass> {
public:
    SubScription(Handler<TEventClass> action, bool isOnce) : _subscriptionToken(action), _isOnce(isOnce)
    {
        if (!action) throw std::invalid_argument("action");
    }

    bool IsOnce() const override { return _isOnce; }
    void IsOnce(bool value) override { _isOnce = value; }
    const Handler<TEventClass>& SubscriptionToken() const override { return _subscriptionToken; }

    void Publish(TEventClass* eventClass) override
    {
        if (eventClass == nullptr) throw std::invalid_argument("Subscript Publish, eventClass isnot TEventClass");
        _subscriptionToken(*eventClass);
    }

private:
    const Handler<TEventClass> _subscriptionToken;
    bool _isOnce;
};

}  // namespace Velkgame::Core::Events
