#include "HostMessageQueue.h"

#include "AndroidMessageListener.h"

namespace Velkgame::Host {

HostMessageQueue::HostMessageQueue()
    : HostMessageQueue(
          [](std::string_view methodName, std::string_view text) { AndroidMessageListener::Deliver(methodName, text); })
{
}

HostMessageQueue::HostMessageQueue(Sink sink) : _sink(std::move(sink)) {}

void HostMessageQueue::Push(std::string methodName, std::string text)
{
    const std::lock_guard lock(_mutex);
    _messages.push_back({std::move(methodName), std::move(text)});
}

std::size_t HostMessageQueue::DeliverQueued()
{
    // Taken out whole under the lock and delivered outside it, so a handler
    // may push again (or a host thread keep pushing) without a deadlock.
    std::vector<Message> due;
    {
        const std::lock_guard lock(_mutex);
        due.swap(_messages);
    }
    for (const Message& message : due) _sink(message.methodName, message.text);
    return due.size();
}

std::size_t HostMessageQueue::Pending() const
{
    const std::lock_guard lock(_mutex);
    return _messages.size();
}

}  // namespace Velkgame::Host
