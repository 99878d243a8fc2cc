// The bus on its own: delivery order and type keying, once-subscriptions,
// registration errors, failing handlers and changes made from inside a delivery.
#include "events/EventBus.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

#include "events/EventBase.h"
#include "harness/Listener.h"

namespace {

using TestSupport::Listener;
using TestSupport::PingEvent;
using TestSupport::PongEvent;
using Velkgame::Core::EventBase;
using Velkgame::Core::EventHandler;
using Velkgame::Core::Events::DuplicateKeyError;
using Velkgame::Core::Events::EventBus;
using Velkgame::Core::Events::SubScription;
using Log = std::vector<std::string>;

// The listeners write their names to one shared log, so its contents show who was called and in
// what order. The log is declared before them because members are built in declaration order and
// each listener is handed the log.
class EventBusTest : public ::testing::Test {
protected:
    EventBus<EventBase> bus;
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
    explicit Action(std::function<void()> action) : _action(std::move(action)) {}
    void Run(EventBase&) { _action(); }
    // Binds this object's address, so the Action must stay in place while it is subscribed.
    // Handlers compare by object and method, so each call gives an equal one and a fresh Handler()
    // can be used to unsubscribe.
    EventHandler Handler() { return EventHandler::Bind<&Action::Run>(this); }

private:
    std::function<void()> _action;
};

TEST_F(EventBusTest, DeliversToHandlersInSubscriptionOrder)
{
    // Subscribed as b, a, c so that the expected order matches neither the names nor the
    // declarations and cannot come out right by chance.
    bus.Subscribe<PingEvent>(b.Handler());
    bus.Subscribe<PingEvent>(a.Handler());
    bus.Subscribe<PingEvent>(c.Handler());

    bus.Publish(&ping);

    EXPECT_EQ(log, (Log{"b", "a", "c"}));
    EXPECT_EQ(a.last, &ping);
}

TEST_F(EventBusTest, ReachesOnlyHandlersOfTheTypeGivenAtTheCall)
{
    bus.Subscribe<PingEvent>(a.Handler());
    bus.Subscribe<PongEvent>(b.Handler());
    bus.Subscribe<EventBase>(c.Handler());

    // The type given to Publish selects the handlers, not the class of the object. The EventBase
    // handler is therefore skipped here, and it alone is called below when the same ping is
    // published as EventBase.
    bus.Publish<PingEvent>(&ping);
    EXPECT_EQ(log, (Log{"a"}));

    log.clear();
    bus.Publish<EventBase>(&ping);
    EXPECT_EQ(log, (Log{"c"}));

    log.clear();
    bus.Publish<PongEvent>(&pong);
    EXPECT_EQ(log, (Log{"b"}));
}

TEST_F(EventBusTest, PublishOfATypeNobodySubscribedDoesNothing)
{
    bus.Subscribe<PingEvent>(a.Handler());
    bus.Publish(&pong);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventBusTest, OnceHandlerIsCalledForTheFirstPublishOnly)
{
    bus.SubscribeOnce<PingEvent>(a.Handler());
    bus.Subscribe<PingEvent>(b.Handler());

    bus.Publish(&ping);
    bus.Publish(&ping);

    EXPECT_EQ(log, (Log{"a", "b", "b"}));
}

TEST_F(EventBusTest, OnceHandlerStaysRegisteredUntilUnsubscribed)
{
    bus.SubscribeOnce<PingEvent>(a.Handler());
    bus.Publish(&ping);

    // A spent once-subscription is no longer called but still holds its handler's key, so
    // subscribing the handler again needs an Unsubscribe first.
    EXPECT_THROW(bus.Subscribe<PingEvent>(a.Handler()), DuplicateKeyError);
    bus.Unsubscribe<PingEvent>(a.Handler());
    bus.Subscribe<PingEvent>(a.Handler());
    bus.Publish(&ping);

    EXPECT_EQ(log, (Log{"a", "a"}));
}

TEST_F(EventBusTest, ARegisteredHandlerCannotSubscribeAgainForAnyType)
{
    // The same type, the same type once, and another type: all three must fail, because a
    // handler's key counts for the whole bus and not for each event type.
    const std::function<void()> resubscribes[] = {
        [&] { bus.Subscribe<PingEvent>(a.Handler()); },
        [&] { bus.SubscribeOnce<PingEvent>(a.Handler()); },
        [&] { bus.Subscribe<PongEvent>(a.Handler()); },
    };
    bus.Subscribe<PingEvent>(a.Handler());

    for (const auto& resubscribe : resubscribes) {
        try {
            resubscribe();
            // Reached only if the call did not throw. The try block stands in for EXPECT_THROW so
            // that the message can be checked too.
            ADD_FAILURE() << "subscribing a registered handler succeeded";
        } catch (const DuplicateKeyError& error) {
            EXPECT_STREQ(error.what(), "An item with the same key has already been added.");
        }
    }
    bus.Publish(&ping);
    bus.Publish(&pong);

    // The ping arrives once and the pong not at all, so the refused calls left no subscription
    // behind.
    EXPECT_EQ(log, (Log{"a"}));
}

TEST_F(EventBusTest, HandlersDifferByObjectAndByMethod)
{
    bus.Subscribe<PingEvent>(a.Handler());
    // The same object with another method is a handler of its own, so it is accepted here and
    // survives the removal of a.Handler() below.
    bus.Subscribe<PingEvent>(a.OtherHandler());
    bus.Subscribe<PingEvent>(b.Handler());

    bus.Unsubscribe<PingEvent>(a.Handler());
    bus.Publish(&ping);

    EXPECT_EQ(log, (Log{"a:other", "b"}));
}

TEST_F(EventBusTest, NullHandlerIsRefusedAndRegistersNothing)
{
    // A handler can be null in two ways: built empty, or bound to a real method with no object.
    // Each must be refused by all three operations, which makes six refusals.
    const EventHandler nullHandlers[] = {EventHandler(),
                                         EventHandler::Bind<&Listener::OnEvent>(static_cast<Listener*>(nullptr))};
    for (const EventHandler& null : nullHandlers) {
        const std::function<void()> operations[] = {
            [&] { bus.Subscribe<PingEvent>(null); },
            [&] { bus.SubscribeOnce<PingEvent>(null); },
            [&] { bus.Unsubscribe<PingEvent>(null); },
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
    bus.Subscribe<PingEvent>(a.Handler());
    bus.Publish(&ping);

    EXPECT_EQ(log, (Log{"a"}));
}

TEST_F(EventBusTest, UnsubscribingAHandlerThatIsNotSubscribedDoesNothing)
{
    bus.Subscribe<PingEvent>(a.Handler());

    bus.Unsubscribe<PingEvent>(b.Handler());
    // No handler has subscribed to this type at all, while the line above covers a type that has
    // subscribers but not this one.
    bus.Unsubscribe<PongEvent>(c.Handler());
    bus.Publish(&ping);

    EXPECT_EQ(log, (Log{"a"}));
}

TEST_F(EventBusTest, UnsubscribedHandlerIsNotCalledAndMaySubscribeAgain)
{
    bus.Subscribe<PingEvent>(a.Handler());
    bus.Subscribe<PingEvent>(b.Handler());

    bus.Unsubscribe<PingEvent>(a.Handler());
    bus.Publish(&ping);
    // Taking a different type than before shows that Unsubscribe freed the handler for the whole
    // bus.
    bus.Subscribe<PongEvent>(a.Handler());
    bus.Publish(&pong);

    EXPECT_EQ(log, (Log{"b", "a"}));
}

TEST_F(EventBusTest, NullEventIsRefusedAndDeliversNothing)
{
    bus.Subscribe<PingEvent>(a.Handler());
    // The type is spelled out because it cannot be deduced from nullptr.
    EXPECT_THROW(bus.Publish<PingEvent>(nullptr), std::invalid_argument);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventBusTest, FailingHandlerStopsTheDeliveryAndRemovesNoOnceSubscription)
{
    // Placed between the other two, it shows both sides of the failure: a has already run, and c
    // is never reached.
    Action thrower([] { throw std::runtime_error("handler failed"); });
    bus.SubscribeOnce<PingEvent>(a.Handler());
    bus.Subscribe<PingEvent>(thrower.Handler());
    bus.Subscribe<PingEvent>(c.Handler());

    EXPECT_THROW(bus.Publish(&ping), std::runtime_error);
    EXPECT_EQ(log, (Log{"a"}));

    // The lock was released: another thread can publish.
    auto otherThread = std::async(std::launch::async, [&] { bus.Publish(&pong); });
    // A lock still held by the failed delivery would keep the other thread waiting, so this check
    // fails after five seconds. The pong has no subscribers, so that thread leaves the log alone.
    ASSERT_EQ(otherThread.wait_for(std::chrono::seconds(5)), std::future_status::ready);

    bus.Unsubscribe<PingEvent>(thrower.Handler());
    log.clear();
    bus.Publish(&ping);
    bus.Publish(&ping);
    // The once-handler a runs in the next delivery that completes and is then spent, while c runs
    // in both.
    EXPECT_EQ(log, (Log{"a", "c", "c"}));
}

TEST_F(EventBusTest, HandlerMayPublishAndSubscribeOtherTypesDuringDelivery)
{
    // Acts on the bus from inside a delivery on the same thread, so the bus must not block on a
    // lock its own thread already holds. The nested publish finishes before the outer delivery
    // goes on, which puts b ahead of a.
    Action nested([&] {
        bus.Subscribe<PongEvent>(b.Handler());
        bus.Publish(&pong);
    });
    bus.Subscribe<PingEvent>(nested.Handler());
    bus.Subscribe<PingEvent>(a.Handler());

    bus.Publish(&ping);

    EXPECT_EQ(log, (Log{"b", "a"}));
}

TEST_F(EventBusTest, OnceSubscriptionsOfNestedPublishesEachEndAfterTheirDelivery)
{
    Action nested([&] { bus.Publish(&pong); });
    bus.SubscribeOnce<PingEvent>(a.Handler());
    bus.SubscribeOnce<PingEvent>(nested.Handler());
    bus.SubscribeOnce<PongEvent>(b.Handler());

    // This publish does all the work: a is logged, then the nested pong logs b. The subscriptions
    // are then spent, so the two publishes below add nothing.
    bus.Publish(&ping);
    bus.Publish(&ping);
    bus.Publish(&pong);

    EXPECT_EQ(log, (Log{"a", "b"}));
}

TEST_F(EventBusTest, HandlerSubscribedDuringADeliveryOfItsTypeWaitsForTheNextPublish)
{
    bool subscribed = false;
    Action subscriber([&] {
        // Without this guard the second ping would subscribe b again and end in a
        // DuplicateKeyError.
        if (subscribed) return;
        subscribed = true;
        bus.Subscribe<PingEvent>(b.Handler());
    });
    bus.Subscribe<PingEvent>(subscriber.Handler());

    bus.Publish(&ping);
    // The handler was added while this delivery was running, so it must not be called in it.
    EXPECT_TRUE(log.empty());

    bus.Publish(&ping);
    EXPECT_EQ(log, (Log{"b"}));
}

TEST_F(EventBusTest, HandlerUnsubscribedDuringADeliveryOfItsTypeIsNotCalledAgain)
{
    // The lambda needs the Action that is being built from it, so it goes through a pointer that
    // is set before the first publish.
    Action* self = nullptr;
    Action unsubscriber([&] {
        bus.Unsubscribe<PingEvent>(b.Handler());
        bus.Unsubscribe<PingEvent>(self->Handler());
    });
    self = &unsubscriber;
    bus.Subscribe<PingEvent>(a.Handler());
    bus.Subscribe<PingEvent>(unsubscriber.Handler());
    bus.Subscribe<PingEvent>(b.Handler());

    // The order is a, unsubscriber, b. The second removes b before its turn and then itself, so b
    // is never logged and the next publish finds only a. A delivery working from a plain copy of
    // the list would still call b.
    bus.Publish(&ping);
    bus.Publish(&ping);

    EXPECT_EQ(log, (Log{"a", "a"}));
}

TEST(SubScriptionTest, RefusesANullEventAndANullHandler)
{
    std::vector<std::string> log;
    Listener a(log, "a");
    SubScription<EventBase> subscription(a.Handler(), false);

    try {
        subscription.Publish(nullptr);
        ADD_FAILURE() << "a null event was delivered";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Subscript Publish, eventClass isnot TEventClass");
    }
    EXPECT_TRUE(log.empty());
    // The null handler is refused by the constructor itself, not only by the bus.
    EXPECT_THROW(SubScription<EventBase>(EventHandler(), true), std::invalid_argument);
}

}  // namespace
