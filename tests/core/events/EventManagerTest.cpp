// The game's bus on its own: type keying, a handler as the key of its one
// subscription, refused handlers and events, and changes made from inside a
// delivery. The delivery rules themselves are the signal's (SignalTest).
#include "events/EventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Component.h"
#include "GameObject.h"
#include "events/DuplicateKeyError.h"
#include "harness/EventManagerFixture.h"
#include "harness/Listener.h"

namespace {

using TestSupport::Listener;
using TestSupport::PingEvent;
using TestSupport::PongEvent;
using Velkgame::Core::EventBase;
using Velkgame::Core::EventHandler;
using Velkgame::Core::EventManager;
using Velkgame::Core::Events::DuplicateKeyError;
using Log = std::vector<std::string>;

// A component to own subscriptions made with Subscribe.
class Holder final : public Engine::Component {};

// All three listeners write to one log, so the log's order is the order of delivery across them
// and not just within one.
class EventManagerTest : public TestSupport::EventManagerFixture {
protected:
    // Each call makes a new game object, so every subscription made with it gets an owner of its
    // own.
    Engine::Component* Owner() { return Engine::GameObject::Create("owner")->AddComponent<Holder>(); }

    // Declared before the listeners, because members are built in this order and each listener is
    // constructed with the log.
    Log log;
    PingEvent ping;
    PongEvent pong;
    Listener a{log, "a"};
    Listener b{log, "b"};
    Listener c{log, "c"};
};

// Runs a callback as a handler, for handlers that act on the bus.
class Action {
public:
    // A handler is a method bound to an object, so a lambda with captures is stored here and
    // reached through Run.
    explicit Action(std::function<void()> action) : _action(std::move(action)) {}
    void Run(EventBase&) { _action(); }
    // Binds this very object, so the Action must stay where it is for as long as the handler is
    // subscribed.
    EventHandler Handler() { return EventHandler::Bind<&Action::Run>(this); }

private:
    std::function<void()> _action;
};

TEST_F(EventManagerTest, ReachesOnlyHandlersOfTheTypeGivenAtTheCall)
{
    const Engine::Connection onPing = EventManager::Connect<PingEvent>(a.Handler());
    const Engine::Connection onPong = EventManager::Connect<PongEvent>(b.Handler());
    const Engine::Connection onBase = EventManager::Connect<EventBase>(c.Handler());

    // A PingEvent is also an EventBase, yet c, subscribed for the base, hears nothing: lists are
    // kept by exact type, with no walk up the class hierarchy.
    EventManager::Publish<PingEvent>(&ping);
    EXPECT_EQ(log, (Log{"a"}));
    EXPECT_EQ(a.last, &ping);

    log.clear();
    // The same object as above, published under another type. The template argument picks the
    // list, not the object's own class, so only c is called and a is not.
    EventManager::Publish<EventBase>(&ping);
    EXPECT_EQ(log, (Log{"c"}));

    log.clear();
    EventManager::Publish<PongEvent>(&pong);
    EXPECT_EQ(log, (Log{"b"}));
}

TEST_F(EventManagerTest, PublishOfATypeNobodySubscribedDoesNothing)
{
    const Engine::Connection onPing = EventManager::Connect<PingEvent>(a.Handler());
    // The type is deduced from the pointer, so this publishes as PongEvent, for which there is no
    // list of handlers.
    EventManager::Publish(&pong);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventManagerTest, ARegisteredHandlerCannotSubscribeAgainForAnyType)
{
    // The lambdas only describe the attempts. They run in the loop below, after the first
    // subscription exists, and cover the same type, another type and the owner-bound Subscribe.
    const std::function<void()> resubscribes[] = {
        [&] { const auto again = EventManager::Connect<PingEvent>(a.Handler()); },
        [&] { const auto again = EventManager::Connect<PongEvent>(a.Handler()); },
        [&] { EventManager::Subscribe<PingEvent>(Owner(), a.Handler()); },
    };
    // Must come before the loop and stay alive through it, since it is the registration that each
    // attempt collides with.
    const Engine::Connection first = EventManager::Connect<PingEvent>(a.Handler());

    for (const auto& resubscribe : resubscribes) {
        try {
            resubscribe();
            // Reached only if nothing was thrown. ADD_FAILURE records the failure without leaving
            // the test, so the other attempts still run.
            ADD_FAILURE() << "subscribing a registered handler succeeded";
        } catch (const DuplicateKeyError& error) {
            EXPECT_STREQ(error.what(), "An item with the same key has already been added.");
        }
    }
    // Both types are published to show that a refused attempt left nothing behind: a second ping
    // entry or a pong entry would add another "a" to the log.
    EventManager::Publish(&ping);
    EventManager::Publish(&pong);

    EXPECT_EQ(log, (Log{"a"}));
}

TEST_F(EventManagerTest, HandlersDifferByObjectAndByMethod)
{
    Engine::Connection aOnEvent = EventManager::Connect<PingEvent>(a.Handler());
    const Engine::Connection aOnOther = EventManager::Connect<PingEvent>(a.OtherHandler());
    const Engine::Connection bOnEvent = EventManager::Connect<PingEvent>(b.Handler());

    // Drops one of the two handlers bound to a. The other has a different method and so a
    // different key, and it still logs "a:other" ahead of b.
    aOnEvent.Release();
    EventManager::Publish(&ping);

    EXPECT_EQ(log, (Log{"a:other", "b"}));
}

TEST_F(EventManagerTest, NullHandlerIsRefusedAndRegistersNothing)
{
    // The two ways to get a null handler: one that was never bound, and a real method bound to a
    // null object. Both must be refused alike.
    const EventHandler nullHandlers[] = {EventHandler(),
                                         EventHandler::Bind<&Listener::OnEvent>(static_cast<Listener*>(nullptr))};
    for (const EventHandler& null : nullHandlers) {
        // Connect and Subscribe are separate ways in, so the null check is tried on both, which
        // makes four refusals in all.
        const std::function<void()> operations[] = {
            [&] { const auto connection = EventManager::Connect<PingEvent>(null); },
            [&] { EventManager::Subscribe<PingEvent>(Owner(), null); },
        };
        for (const auto& operation : operations) {
            try {
                operation();
                ADD_FAILURE() << "a null handler was accepted";
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "action");
            }
        }
    }
    // A normal subscription after the refusals shows that the bus still works and that the ping
    // list holds a alone.
    const Engine::Connection onPing = EventManager::Connect<PingEvent>(a.Handler());
    EventManager::Publish(&ping);

    EXPECT_EQ(log, (Log{"a"}));
}

TEST_F(EventManagerTest, ReleasedHandlerIsNotCalledAndMaySubscribeAgain)
{
    Engine::Connection aOnPing = EventManager::Connect<PingEvent>(a.Handler());
    const Engine::Connection bOnPing = EventManager::Connect<PingEvent>(b.Handler());

    // Releasing frees the handler's key. Without it, the Connect for PongEvent below would be
    // refused as a duplicate.
    aOnPing.Release();
    EventManager::Publish(&ping);
    const Engine::Connection aOnPong = EventManager::Connect<PongEvent>(a.Handler());
    EventManager::Publish(&pong);

    // The "b" comes from the ping, which a no longer hears, and the "a" from the pong it
    // subscribed to afterwards.
    EXPECT_EQ(log, (Log{"b", "a"}));
}

TEST_F(EventManagerTest, NullEventIsRefusedAndDeliversNothing)
{
    const Engine::Connection onPing = EventManager::Connect<PingEvent>(a.Handler());
    // The type is spelled out because nullptr gives the compiler nothing to deduce it from.
    EXPECT_THROW(EventManager::Publish<PingEvent>(nullptr), std::invalid_argument);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventManagerTest, HandlerMayPublishAndSubscribeOtherTypesDuringDelivery)
{
    // Held outside the lambda so that the connection outlives the handler call that makes it.
    Engine::Connection bOnPong;
    Action nested([&] {
        bOnPong = EventManager::Connect<PongEvent>(b.Handler());
        EventManager::Publish(&pong);
    });
    const Engine::Connection onPing = EventManager::Connect<PingEvent>(nested.Handler());
    const Engine::Connection aOnPing = EventManager::Connect<PingEvent>(a.Handler());

    // The nested handler was connected first, so it runs first: it connects b and publishes the
    // pong, and b logs inside that inner delivery. Only then does the outer delivery go on to a,
    // which gives "b" before "a".
    EventManager::Publish(&ping);

    EXPECT_EQ(log, (Log{"b", "a"}));
}

}  // namespace
