// A bus keyed by the event type given at the call: Publish<T> reaches exactly
// the handlers subscribed with the same T, in subscription order; handlers of
// a base or derived type are not reached. Publishing allocates nothing.
//
// The lock is re-entrant, so a handler may publish other events and
// subscribe or unsubscribe handlers from inside a delivery. For the type
// being delivered: a handler subscribed during the delivery is first called
// by the next publish, and a handler unsubscribed during it is not called
// again, not even later in the same delivery.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "events/DuplicateKeyError.h"
#include "events/Handler.h"
#include "events/SubScription.h"

namespace Velkgame::Core::Events {

template <class TEventBase>
class EventBus {
public:
    using EventHandler = Handler<TEventBase>;

    template <std::derived_from<TEventBase> T>
    void Subscribe(EventHandler handler)
    {
        Subscribe<T>(handler, false);
    }

    template <std::derived_from<TEventBase> T>
    void SubscribeOnce(EventHandler handler)
    {
        Subscribe<T>(handler, true);
    }

    template <std::derived_from<TEventBase> T>
    void Unsubscribe(EventHandler handler)
    {
        if (!handler) throw std::invalid_argument("action");
        std::lock_guard lock(s_subscriptionsLock);
        if (auto found = _subscriptions.find(typeid(T)); found != _subscriptions.end()) {
            SubscriptionList& list = found->second;
            auto entry = std::ranges::find_if(list.entries, [&](const Entry& candidate) {
                return !candidate.removed && candidate.subscription->SubscriptionToken() == handler;
            });
            if (entry != list.entries.end()) {
                entry->removed = true;
                CompactIfIdle(list);
            }
        }
        // The handler leaves the type map even when T is not the type it was
        // registered for (its subscription for that type then stays).
        _typeMap.erase(handler);
    }

    // A once-subscription leaves the list after its delivery but its handler
    // stays registered until it is unsubscribed. If a handler fails, the
    // error leaves here with the lock released, later handlers are not called
    // and no once-subscription is removed.
    template <std::derived_from<TEventBase> T>
    void Publish(T* eventItem)
    {
        if (eventItem == nullptr) throw std::invalid_argument("eventItem");
        std::lock_guard lock(s_subscriptionsLock);
        auto found = _subscriptions.find(typeid(T));
        if (found == _subscriptions.end()) return;
        SubscriptionList& list = found->second;
        Delivery delivery(*this, list);
        // Entries appended by the handlers wait for the next publish.
        const std::size_t count = list.entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (list.entries[i].removed) continue;
            // The entries may move while the handler runs; the subscription does not.
            ISubscription<TEventBase>* subscription = list.entries[i].subscription.get();
            subscription->Publish(eventItem);
            if (subscription->IsOnce()) _finishedOnceSubscription.push_back(subscription);
        }
        delivery.RemoveFinishedOnce();
    }

    // Drops every subscription: only for tests starting from a clean process.
    void Clear()
    {
        std::lock_guard lock(s_subscriptionsLock);
        _subscriptions.clear();
        _typeMap.clear();
        _finishedOnceSubscription.clear();
        _onceSubscriptionCount = 0;
    }

private:
    // Entries are only marked removed while their list is being delivered
    // and erased once no delivery of it is running.
    struct Entry {
        std::unique_ptr<ISubscription<TEventBase>> subscription;
        bool removed = false;
    };

    struct SubscriptionList {
        std::vector<Entry> entries;
        int deliveries = 0;
    };

    // One running publish of one list. Nested publishes stack their finished
    // once-subscriptions on the shared list; each takes its own off again.
    class Delivery {
    public:
        Delivery(EventBus& bus, SubscriptionList& list)
            : _bus(bus), _list(list), _firstFinished(bus._finishedOnceSubscription.size())
        {
            ++_list.deliveries;
        }

        ~Delivery()
        {
            _bus._finishedOnceSubscription.resize(_firstFinished);
            --_list.deliveries;
            _bus.CompactIfIdle(_list);
        }

        Delivery(const Delivery&) = delete;
        Delivery& operator=(const Delivery&) = delete;

        void RemoveFinishedOnce()
        {
            auto& finished = _bus._finishedOnceSubscription;
            for (std::size_t i = _firstFinished; i < finished.size(); ++i) {
                for (Entry& entry : _list.entries) {
                    if (entry.subscription.get() == finished[i]) entry.removed = true;
                }
            }
        }

    private:
        EventBus& _bus;
        SubscriptionList& _list;
        std::size_t _firstFinished;
    };

    template <class T>
    void Subscribe(EventHandler handler, bool isOnce)
    {
        if (!handler) throw std::invalid_argument("action");
        std::lock_guard lock(s_subscriptionsLock);
        SubscriptionList& list = _subscriptions[typeid(T)];
        if (!_typeMap.emplace(handler, typeid(T)).second) throw DuplicateKeyError();
        list.entries.push_back({std::make_unique<SubScription<TEventBase>>(handler, isOnce)});
        // Room for every once-subscription to finish in one publish, so
        // publishing never has to grow the list.
        if (isOnce) _finishedOnceSubscription.reserve(++_onceSubscriptionCount);
    }

    void CompactIfIdle(SubscriptionList& list)
    {
        if (list.deliveries > 0) return;
        std::erase_if(list.entries, [this](const Entry& entry) {
            if (entry.removed && entry.subscription->IsOnce()) --_onceSubscriptionCount;
            return entry.removed;
        });
    }

    std::unordered_map<std::type_index, SubscriptionList> _subscriptions;
    std::unordered_map<EventHandler, std::type_index, typename EventHandler::Hash> _typeMap;
    std::vector<ISubscription<TEventBase>*> _finishedOnceSubscription;
    std::size_t _onceSubscriptionCount = 0;

    static inline std::recursive_mutex s_subscriptionsLock;
};

}  // namespace Velkgame::Core::Events
