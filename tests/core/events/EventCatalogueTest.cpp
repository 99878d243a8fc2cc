// The game's event classes on the global bus: each NotifyEvent publishes the
// right object under its own class, with its payload readable during delivery.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameObject.h"
#include "StaticState.h"
#include "events/CashTaskVideoPointUpdateEvent.h"
#include "events/CatEvents.h"
#include "events/CoreEvents.h"
#include "events/EventManager.h"
#include "events/FishEvents.h"
#include "events/PortraitEvents.h"
#include "events/UserEvents.h"
#include "harness/AllocationCounter.h"
#include "harness/EventManagerFixture.h"
#include "harness/Listener.h"

namespace {

using namespace Velkgame::Core;
using TestSupport::Listener;
using Velkgame::Core::CatDataChangeEvent;
using Velkgame::Core::FishDataChangeEvent;
using Log = std::vector<std::string>;

// Adds nothing to its base; it gives the plain tests below a suite name apart from the typed suite
// on the same fixture.
class EventCatalogueTest : public TestSupport::EventManagerFixture {};

// GoogleTest runs the typed test once for each class in the list below. An event class fits in the
// list if it has a static NotifyEvent without arguments and a static Instance.
template <class TEvent>
class SharedEventTest : public TestSupport::EventManagerFixture {
};

using SharedEvents = ::testing::Types<CatDataChangeEvent, FishDataChangeEvent, AudioChangeEvent, CashLotteryUpdateEvent,
                                      DepositPointUpdateEvent, DrawPointUpdateEvent, GameTaskUpdateEvent,
                                      LuckyWheelUpdateEvent, MissionRPEvent, RedPointUpdateEvent,
                                      SignVideoPointUpdateEvent, UserVipUpdateEvent, ServerWithdrawHistoryRespEvent>;
TYPED_TEST_SUITE(SharedEventTest, SharedEvents);

TYPED_TEST(SharedEventTest, NotifyPublishesTheSharedInstanceUnderItsOwnClassOnly)
{
    Log log;
    Listener own(log, "own");
    Listener other(log, "other");
    Listener base(log, "base");
    // Each subscription lasts as long as its Connection. Declared after the listeners, the
    // connections are destroyed first, so the bus never holds a handler of a listener that is
    // gone.
    const Engine::Connection ownConnection = EventManager::Connect<TypeParam>(own.Handler());
    const Engine::Connection otherConnection = EventManager::Connect<TestSupport::PingEvent>(other.Handler());
    const Engine::Connection baseConnection = EventManager::Connect<EventBase>(base.Handler());

    TypeParam::NotifyEvent();
    EXPECT_EQ(own.last, &TypeParam::Instance());
    TypeParam::NotifyEvent();

    // Two notifies give two entries from the handler of the event's own class. The PingEvent and
    // EventBase handlers stay silent, since delivery goes by the exact class.
    EXPECT_EQ(log, (Log{"own", "own"}));
    EXPECT_EQ(own.last, &TypeParam::Instance());
}

// This event's shared object has no public accessor: deliveries show it.
TEST_F(EventCatalogueTest, WithdrawConfigEventPublishesOneSharedObject)
{
    Log log;
    Listener listener(log, "listener");
    const Engine::Connection connection = EventManager::Connect<ServerWithdrawConfigRespEvent>(listener.Handler());

    ServerWithdrawConfigRespEvent::NotifyEvent();
    // Kept so that the second delivery can be compared with it: equal pointers mean that both used
    // one object.
    EventBase* first = listener.last;
    ServerWithdrawConfigRespEvent::NotifyEvent();

    EXPECT_EQ(log.size(), 2u);
    EXPECT_NE(dynamic_cast<ServerWithdrawConfigRespEvent*>(first), nullptr);
    EXPECT_EQ(listener.last, first);
}

// Reads the payload while the delivery is running and stores a copy, because the shared event
// object is filled anew by its next NotifyEvent.
class PayloadReader {
public:
    void OnCoin(EventBase& e)
    {
        EXPECT_EQ(&e, &ServerVideoCoinRespEvent::Instance());
        read.push_back(static_cast<ServerVideoCoinRespEvent&>(e).ServerVideoCoinType());
    }
    void OnPortrait(EventBase& e)
    {
        EXPECT_EQ(&e, &PortraitDownloadedEvent::Instance());
        read.push_back(static_cast<PortraitDownloadedEvent&>(e).Url());
    }
    std::vector<std::string> read;
};

TEST_F(EventCatalogueTest, PayloadOfEachNotifyReachesTheHandler)
{
    PayloadReader reader;
    const Engine::Connection coins =
        EventManager::Connect<ServerVideoCoinRespEvent>(EventHandler::Bind<&PayloadReader::OnCoin>(&reader));
    const Engine::Connection portraits =
        EventManager::Connect<PortraitDownloadedEvent>(EventHandler::Bind<&PayloadReader::OnPortrait>(&reader));

    ServerVideoCoinRespEvent::NotifyEvent("cash_out_coin");
    ServerVideoCoinRespEvent::NotifyEvent("sign_in_coin");
    PortraitDownloadedEvent::NotifyEvent("https://portraits.example/a.png");
    // The coin event is published again after another event, so a payload left over from its
    // second publish would show up here.
    ServerVideoCoinRespEvent::NotifyEvent("real_money_task_coin");

    EXPECT_EQ(reader.read, (std::vector<std::string>{"cash_out_coin", "sign_in_coin", "https://portraits.example/a.png",
                                                     "real_money_task_coin"}));
}

TEST_F(EventCatalogueTest, PooledEventIsBorrowedForEachPublishAndReturned)
{
    Log log;
    // Room for both entries is made in advance, or the log's own growth would be counted as an
    // allocation of the second publish. The listener's name is short enough for the usual standard
    // libraries to store inside the string.
    log.reserve(2);
    Listener listener(log, "listener");
    const Engine::Connection connection = EventManager::Connect<CashTaskVideoPointUpdateEvent>(listener.Handler());

    CashTaskVideoPointUpdateEvent::NotifyEvent();
    EventBase* first = listener.last;
    // Counting starts after the first publish, which may still have to create the pooled object.
    const TestSupport::AllocationCounter allocations;
    CashTaskVideoPointUpdateEvent::NotifyEvent();

    EXPECT_EQ(allocations.Count(), 0) << "the second publish made a new event object";
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(listener.last, first);
    // Returned: the pool lends the same object out next, and refuses it back twice.
    CashTaskVideoPointUpdateEvent* next = CashTaskVideoPointUpdateEvent::GetInstance();
    // Getting the same pointer shows that the publish gave its object back; had it still been on
    // loan, the pool would have had to lend another.
    EXPECT_EQ(next, first);
    next->Release();
    // The object is already back in the pool. Accepting it a second time could lend it to two
    // borrowers at once.
    EXPECT_THROW(next->Release(), std::logic_error);
}

TEST_F(EventCatalogueTest, PooledEventGoesBackToThePoolWhenAHandlerFails)
{
    class Thrower {
    public:
        void Fail(EventBase& e)
        {
            // Recorded before the throw, so the test can tell which object was on loan when the
            // delivery failed.
            seen = &e;
            throw std::runtime_error("handler failed");
        }
        EventBase* seen = nullptr;
    } thrower;
    const Engine::Connection connection =
        EventManager::Connect<CashTaskVideoPointUpdateEvent>(EventHandler::Bind<&Thrower::Fail>(&thrower));

    EXPECT_THROW(CashTaskVideoPointUpdateEvent::NotifyEvent(), std::runtime_error);

    CashTaskVideoPointUpdateEvent* next = CashTaskVideoPointUpdateEvent::GetInstance();
    // The object is lent out again, so it went back to the pool even though the exception left
    // NotifyEvent.
    EXPECT_EQ(next, thrower.seen);
    next->Release();
}

TEST_F(EventCatalogueTest, AConnectionReachesTheOneBusUntilItIsReleased)
{
    Log log;
    Listener released(log, "released");
    Listener dropped(log, "dropped");
    Listener kept(log, "kept");
    Engine::Connection first = EventManager::Connect<RedPointUpdateEvent>(released.Handler());
    // Held in an optional so that reset can destroy the connection; the first one is ended by
    // Release instead, and both ways must unsubscribe.
    std::optional<Engine::Connection> second = EventManager::Connect<RedPointUpdateEvent>(dropped.Handler());
    const Engine::Connection third = EventManager::Connect<RedPointUpdateEvent>(kept.Handler());

    RedPointUpdateEvent::NotifyEvent();
    first.Release();
    second.reset();
    EventManager::Publish(&RedPointUpdateEvent::Instance());

    // The first publish reaches all three in the order they connected, and the second reaches only
    // kept, which makes four entries. The second goes through EventManager directly and so shows
    // that NotifyEvent uses the same bus.
    EXPECT_EQ(log, (Log{"released", "dropped", "kept", "kept"}));
    // Released for good: the same handlers may connect again.
    EXPECT_NO_THROW({ const auto again = EventManager::Connect<RedPointUpdateEvent>(released.Handler()); });
    // The new connection lives only to the end of its block. What is checked is that connecting
    // does not meet a key still held by the old subscription.
    EXPECT_NO_THROW({ const auto again = EventManager::Connect<RedPointUpdateEvent>(dropped.Handler()); });
}

// A component's subscription ends at its object's Destroy call, not at the
// end of the frame, and frees the handler for a new subscription.
TEST_F(EventCatalogueTest, AComponentsSubscriptionEndsAtTheDestroyCall)
{
    class Owner : public Engine::Component {
    public:
        int calls = 0;
        void OnEvent(EventBase&) { ++calls; }
    };
    Engine::GameObject* object = Engine::GameObject::Create("owner");
    auto* owner = object->AddComponent<Owner>();
    const EventHandler handler = EventHandler::Bind<&Owner::OnEvent>(owner);
    // No Connection is returned to the test to hold here; the subscription is tied to the life of
    // the owner component.
    EventManager::Subscribe<GameTaskUpdateEvent>(owner, handler);
    GameTaskUpdateEvent::NotifyEvent();
    ASSERT_EQ(owner->calls, 1);

    Engine::GameObject::Destroy(object);
    GameTaskUpdateEvent::NotifyEvent();
    // Reads the component after Destroy and so relies on it staying in memory until the frame
    // ends. Running a frame before this line would break the test.
    EXPECT_EQ(owner->calls, 1);
    EXPECT_NO_THROW({ const auto again = EventManager::Connect<GameTaskUpdateEvent>(handler); });
}

TEST_F(EventCatalogueTest, ResettingTheProcessStateEmptiesTheBus)
{
    Log log;
    Listener listener(log, "listener");
    // Stays in scope to the end of the test, so the silent log is the work of the reset and not of
    // a connection that ended.
    const Engine::Connection beforeReset = EventManager::Connect<GameTaskUpdateEvent>(listener.Handler());

    Engine::StaticState::ResetAll();
    GameTaskUpdateEvent::NotifyEvent();
    // The handler is free again: connecting it does not throw.
    EXPECT_NO_THROW({ const auto afterReset = EventManager::Connect<GameTaskUpdateEvent>(listener.Handler()); });

    EXPECT_TRUE(log.empty());
}

// A connection from before the bus was emptied must not end the same
// handler's subscription made afterwards.
TEST_F(EventCatalogueTest, AConnectionFromBeforeTheResetLeavesTheNewSubscription)
{
    Log log;
    Listener listener(log, "listener");
    Engine::Connection beforeReset = EventManager::Connect<GameTaskUpdateEvent>(listener.Handler());
    Engine::StaticState::ResetAll();
    // The handler equals the one connected before the reset, so the handler alone cannot tell the
    // two subscriptions apart.
    const Engine::Connection afterReset = EventManager::Connect<GameTaskUpdateEvent>(listener.Handler());

    // The old connection must notice that its own subscription is already gone. Removing whatever
    // is registered for its handler would end the new one and leave the log empty.
    beforeReset.Release();
    GameTaskUpdateEvent::NotifyEvent();

    EXPECT_EQ(log, (Log{"listener"}));
}

}  // namespace
