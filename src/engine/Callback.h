// Code that runs later: a function and the owner it belongs to. Calling it
// runs the function only while the owner is alive (Ref.h), so a late
// callback of a destroyed screen or a released pooled unit does nothing and
// no caller writes its own guard. Tween completions, timers, next-frame
// actions, suspend handlers and the host bridge's answers all take one.
//
//   SdkManager::Login({this, [this] { OnLogin(); }});
//
// A plain function converts too: it has no owner and always runs, which is
// right for static services that live as long as the process.
#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "Ref.h"

namespace Engine {

class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    // Constrained never to take a Callback, so copies and moves stay theirs.
    template <class F>
        requires(!std::same_as<std::remove_cvref_t<F>, Callback> && std::is_invocable_v<F&>)
    // NOLINTNEXTLINE(bugprone-forwarding-reference-overload)
    Callback(F&& function) : _function(std::forward<F>(function)) {}

    template <class F>
        requires std::is_invocable_v<F&> Callback(Owner owner, F&& function)
            : _owner(owner), _function(std::forward<F>(function))
        {
        }

        // Whether there is a function at all (its owner may be gone).
        explicit operator bool() const { return static_cast<bool>(_function); }
        bool IsAlive() const { return _function && _owner.IsAlive(); }
        const Owner& GetOwner() const { return _owner; }

        // Runs the function if its owner is alive; answers whether it ran.
        bool operator()() const
        {
            if (!IsAlive()) return false;
            _function();
            return true;
        }

    private:
        Owner _owner;
        std::function<void()> _function;
};

}  // namespace Engine
