// The handlers of one notification, called in the order they connected.
// Connect answers the Connection that ends the handler's connection when it
// is released or destroyed, so whoever connected decides how long it lasts
// (a component keeps it: Component::Keep). THandler is the stored callable:
// a bound method value, a function pointer, a std::function.
//
//   Engine::Signal<std::function<void(int)>> scored;
//   Engine::Connection connection = scored.Connect([this](int points) { Add(points); });
//   scored.Emit(10);
//
// Delivery rules:
// - Emit calls every connected handler once, in connection order, with the
//   arguments as lvalues; Emit allocates nothing.
// - A handler connected during an emit is first called by the next emit.
// - A handler disconnected during an emit is not called again, not even
//   later in the same emit.
// - A handler may emit again, this signal or another; the nested emit
//   follows these rules on its own and ends before the outer one goes on.
// - A once-handler (ConnectOnce) is called by the first emit that reaches
//   it and by no other, nested emits included. Its connection stays
//   connected until it is released; releasing it then removes nothing else.
// - A handler that throws ends the emit: the error leaves Emit, the later
//   handlers are not called, and no once-handler counts as called by this
//   emit, so the next emit calls them again.
//
// There is no lock: signals belong to the main thread (what other threads
// send is queued and delivered there). A signal must outlive its
// connections, which refer to it, so it is neither copied nor moved.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <utility>

#include "Connection.h"

namespace Engine {

template <class THandler>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Connection Connect(THandler handler) { return Add(std::move(handler), false); }
    Connection ConnectOnce(THandler handler) { return Add(std::move(handler), true); }

    template <class... Args>
    void Emit(Args&&... args)
    {
        const std::uint64_t emit = ++_emits;
        const Delivery delivery(*this);
        // Slots connected by the handlers wait for the next emit.
        const std::size_t count = _slots.size();
        try {
            for (std::size_t i = 0; i < count; ++i) {
                Slot& slot = _slots[i];
                if (slot.removed || slot.spentBy != 0) continue;
                // Spent before the call, so a nested emit does not call it again.
                if (slot.once) {
                    slot.spentBy = emit;
                    _compact = true;
                }
                slot.handler(args...);
            }
        } catch (...) {
            for (Slot& slot : _slots) {
                if (slot.spentBy == emit) slot.spentBy = 0;
            }
            throw;
        }
    }

private:
    struct Slot {
        THandler handler;
        std::uint64_t id = 0;
        bool once = false;
        bool removed = false;
        // The emit that called a once-handler; 0 while it has not been called.
        std::uint64_t spentBy = 0;
    };

    // One running emit. Slots are only marked while an emit runs (a deque
    // keeps the others in place as handlers connect), and the outermost
    // emit erases the marked ones when it ends.
    class Delivery {
    public:
        explicit Delivery(Signal& signal) : _signal(signal) { ++_signal._depth; }
        ~Delivery()
        {
            if (--_signal._depth == 0 && _signal._compact) _signal.Compact();
        }
        Delivery(const Delivery&) = delete;
        Delivery& operator=(const Delivery&) = delete;

    private:
        Signal& _signal;
    };

    Connection Add(THandler handler, bool once)
    {
        const std::uint64_t id = ++_lastId;
        _slots.push_back(Slot{std::move(handler), id, once});
        return Connection([this, id] { Disconnect(id); });
    }

    void Disconnect(std::uint64_t id)
    {
        // Not std::ranges::find: the libc++ of older NDKs lacks the range algorithms.
        auto slot = std::find_if(_slots.begin(), _slots.end(), [id](const Slot& s) { return s.id == id; });
        if (slot == _slots.end()) return;
        if (_depth > 0) {
            slot->removed = true;
            _compact = true;
        } else {
            _slots.erase(slot);
        }
    }

    void Compact()
    {
        std::erase_if(_slots, [](const Slot& slot) { return slot.removed || slot.spentBy != 0; });
        _compact = false;
    }

    std::deque<Slot> _slots;
    std::uint64_t _lastId = 0;
    std::uint64_t _emits = 0;
    int _depth = 0;
    bool _compact = false;
};

}  // namespace Engine
