// The queue between host threads and the game thread: nothing lost or
// doubled under concurrent pushes, each thread's messages in its order, and
// a handler that answers at once cannot make one delivery run forever.
#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "HostMessageQueue.h"

using Velkgame::Host::HostMessageQueue;

namespace {

TEST(HostMessageQueueTest, ConcurrentPushesArriveOnceEachInOrderPerThread)
{
    constexpr int Threads = 4;
    constexpr int PerThread = 2000;
    std::map<std::string, std::vector<int>> received;  // thread name -> sequence numbers
    HostMessageQueue queue([&](std::string_view method, std::string_view text) {
        received[std::string(method)].push_back(std::stoi(std::string(text)));
    });

    std::atomic<int> running{Threads};
    std::vector<std::thread> hosts;
    for (int t = 0; t < Threads; ++t) {
        hosts.emplace_back([&, t] {
            for (int i = 0; i < PerThread; ++i) queue.Push("thread" + std::to_string(t), std::to_string(i));
            --running;
        });
    }
    // The game thread delivers while the hosts are still pushing.
    while (running > 0) queue.DeliverQueued();
    for (std::thread& host : hosts) host.join();
    queue.DeliverQueued();

    ASSERT_EQ(received.size(), static_cast<std::size_t>(Threads));
    for (const auto& [thread, sequence] : received) {
        ASSERT_EQ(sequence.size(), static_cast<std::size_t>(PerThread)) << thread;
        for (int i = 0; i < PerThread; ++i) ASSERT_EQ(sequence[static_cast<std::size_t>(i)], i) << thread;
    }
    EXPECT_EQ(queue.Pending(), 0u);
}

TEST(HostMessageQueueTest, AMessagePushedDuringDeliveryWaitsForTheNextCall)
{
    std::vector<std::string> delivered;
    HostMessageQueue* self = nullptr;
    HostMessageQueue queue([&](std::string_view method, std::string_view) {
        delivered.emplace_back(method);
        // A host that answers every call at once, on the game thread.
        self->Push("answer", "{}");
    });
    self = &queue;

    queue.Push("first", "{}");
    EXPECT_EQ(queue.DeliverQueued(), 1u);
    EXPECT_EQ(delivered, std::vector<std::string>{"first"});
    EXPECT_EQ(queue.Pending(), 1u);
    EXPECT_EQ(queue.DeliverQueued(), 1u);
    EXPECT_EQ(delivered, (std::vector<std::string>{"first", "answer"}));
}

}  // namespace
