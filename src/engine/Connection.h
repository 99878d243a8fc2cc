// A subscription held as a value: it ends when the connection is released
// or destroyed. Components keep theirs (Component::Keep), so what a
// component subscribed to ends when it is destroyed, without a matching
// unsubscribe written by hand.
#pragma once

#include <functional>
#include <utility>

namespace Engine {

class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : _disconnect(std::move(disconnect)) {}
    Connection(Connection&& other) noexcept : _disconnect(std::exchange(other._disconnect, nullptr)) {}
    Connection& operator=(Connection&& other) noexcept
    {
        if (this != &other) {
            Release();
            _disconnect = std::exchange(other._disconnect, nullptr);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Release(); }

    bool IsConnected() const { return static_cast<bool>(_disconnect); }
    void Release()
    {
        if (auto disconnect = std::exchange(_disconnect, nullptr)) disconnect();
    }

private:
    std::function<void()> _disconnect;
};

}  // namespace Engine
