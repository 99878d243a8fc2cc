// An event handler as a comparable value: a method bound to an object, or a
// free function. Two handlers are equal when they call the same method on the
// same object (or the same free function), which is what lets a subscriber
// unsubscribe with a freshly bound handler.
//
//   EventHandler::Bind<&FishBar::OnCatDataChange>(this)
//   EventHandler::Bind<&OnAnyEvent>()
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

namespace Velkgame::Core::Events {

template <class TArg>
class Handler {
public:
    // The null handler, refused by the bus.
    Handler() = default;

    // A bound method; a null target gives the null handler.
    template <auto Method, class TTarget>
        requires std::is_invocable_v<decltype(Method), TTarget&, TArg&>
    static Handler Bind(TTarget* target)
    {
        if (target == nullptr) return {};
        return Handler(const_cast<std::remove_const_t<TTarget>*>(target), &InvokeMethod<Method, TTarget>);
    }

    template <auto Function>
        requires std::is_invocable_v<decltype(Function), TArg&>
    static Handler Bind() { return Handler(nullptr, &InvokeFunction<Function>); }

    void operator()(TArg& argument) const { _invoke(_target, argument); }
    explicit operator bool() const { return _invoke != nullptr; }
    friend bool operator==(const Handler&, const Handler&) = default;

    struct Hash {
        std::size_t operator()(const Handler& handler) const
        {
            const std::size_t target = std::hash<void*>{}(handler._target);
            const std::size_t invoke = std::hash<Invoker>{}(handler._invoke);
            return target ^ (invoke + 0x9e3779b97f4a7c15ULL + (target << 6) + (target >> 2));
        }
    };

private:
    // One invoker is instantiated per method or function, so its address
    // identifies the method.
    using Invoker = void (*)(void*, TArg&);

    Handler(void* target, Invoker invoke) : _target(target), _invoke(invoke) {}

    template <auto Method, class TTarget>
    static void InvokeMethod(void* target, TArg& argument)
    {
        std::invoke(Method, *static_cast<TTarget*>(target), argument);
    }

    template <auto Function>
    static void InvokeFunction(void*, TArg& argument)
    {
        std::invoke(Function, argument);
    }

    void* _target = nullptr;
    Invoker _invoke = nullptr;
};

}  // namespace Velkgame::Core::Events
