// Publishing allocates nothing: the list of a type is walked in place and
// events are shared objects, so a busy frame does not touch the heap.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Signal.h"
#include "events/CoreEvents.h"
#include "events/EventManager.h"
#include "harness/AllocationCounter.h"
#include "harness/EventManagerFixture.h"
#include "harness/Listener.h"

namespace {

using namespace Velkgame::Core;
using TestSupport::AllocationCounter;
using TestSupport::Listener;

class PublishAllocationTest : public TestSupport::EventManagerFixture {
protected:
    void SetUp() override
    {
        EventManagerFixture::SetUp();
        // Room for every entry, so the log does not allocate while counting.
        log.reserve(64);
        listeners.reserve(10);
        // Short names stay inside std::string's own buffer when logged.
        for (int i = 0; i < 10; ++i) listeners.emplace_back(log, "l" + std::to_string(i));
    }

    std::vector<std::string> log;
    std::vector<Listener> listeners;
};

TEST_F(PublishAllocationTest, PublishToTenSubscribersAllocatesNothing)
{
    std::vector<Engine::Connection> connections;
    for (Listener& listener : listeners)
        connections.push_back(EventManager::Connect<DrawPointUpdateEvent>(listener.Handler()));
    // The first notify creates the shared instance.
    DrawPointUpdateEvent::NotifyEvent();
    log.clear();

    const AllocationCounter allocations;
    DrawPointUpdateEvent::NotifyEvent();

    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(log.size(), 10u);
}

// Once-handlers are the signal's own (the game's subscriptions are all
// owned connections), so these are made on a signal of the game's handlers.
TEST_F(PublishAllocationTest, DeliveringTenOnceSubscriptionsAllocatesNothing)
{
    Engine::Signal<EventHandler> signal;
    std::vector<Engine::Connection> connections;
    for (Listener& listener : listeners) connections.push_back(signal.ConnectOnce(listener.Handler()));
    UserVipUpdateEvent& event = UserVipUpdateEvent::Instance();

    const AllocationCounter allocations;
    signal.Emit(event);
    signal.Emit(event);

    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(log.size(), 10u);
}

}  // namespace
