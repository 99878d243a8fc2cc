// Host messages that arrive on other threads (a JNI host's callbacks run on
// whatever thread the host application uses) wait here until the game
// thread delivers them at its one point of the frame, so every handler still
// runs on the game thread, between frames, in arrival order.
//
//   queue.Push("OnLogin", json);   // any thread
//   queue.DeliverQueued();         // game thread, before each frame
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Velkgame::Host {

class HostMessageQueue {
public:
    // Receives one message on the game thread; the default is the bridge's listener.
    using Sink = std::function<void(std::string_view methodName, std::string_view text)>;

    HostMessageQueue();
    explicit HostMessageQueue(Sink sink);

    // Thread-safe; never blocks on delivery.
    void Push(std::string methodName, std::string text);

    // Delivers every message queued before the call, oldest first, and
    // answers how many. A message pushed while delivering (a host answering
    // on the game thread) waits for the next call, so one call always ends.
    std::size_t DeliverQueued();

    std::size_t Pending() const;

private:
    struct Message {
        std::string methodName;
        std::string text;
    };

    Sink _sink;
    mutable std::mutex _mutex;
    std::vector<Message> _messages;
};

}  // namespace Velkgame::Host
