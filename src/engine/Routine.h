// Waiting routines: C++20 coroutines hosted by a game object, resumed once per
// frame by the routine scheduler when what they wait for has happened.
//
//   Engine::Routine Blink(Label* label) {
//       for (;;) { label->SetVisible(!label->Visible()); co_await Engine::WaitSeconds(0.5); }
//   }
//   host->StartRoutine(Blink(label));
//
// A started routine runs at once up to its first wait. Every wait lasts at
// least until the next frame. `co_await other()` runs another routine nested
// and continues when it has ended (an error inside it propagates). A routine
// stops when it returns, when it is stopped by its handle, when its host is
// deactivated or destroyed (from the Destroy call on), or when the owner it
// was started for is gone; a stopped routine's frame (and its locals) go.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>

#include "Ref.h"

namespace Engine {

class GameObject;
struct RoutineRoot;

// What the innermost running routine of a chain waits for.
struct RoutineWait {
    enum class Kind { None, Frames, GameSeconds, RealSeconds, Predicate };
    Kind kind = Kind::None;
    std::int64_t untilFrame = 0;
    double untilTime = 0;
    std::function<bool()> predicate;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineRoot* root = nullptr;
        Handle parent;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle finished) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it nested inside the awaiting one.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume();

    // Hands the coroutine frame over to the scheduler.
    Handle Release()
    {
        Handle h = _handle;
        _handle = {};
        return h;
    }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

// The awaitable behind every wait.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting);
    void await_resume() const noexcept {}
};

WaitAwaiter NextFrame();
WaitAwaiter WaitFrames(int frames);
// Seconds of game time (scaled frame time).
WaitAwaiter WaitSeconds(double seconds);
// Seconds of unscaled real time.
WaitAwaiter WaitSecondsRealtime(double seconds);
// Tested once per frame; continues on the first frame it is true.
WaitAwaiter WaitUntil(std::function<bool()> predicate);

// g++ 12 destroys a closure temporary inside a co_await expression twice, so
// a predicate written in place may own nothing: capture by reference (the
// coroutine frame keeps the locals alive) or bind the closure to a local.
template <typename Predicate>
WaitAwaiter WaitUntil(Predicate&& predicate)
{
    static_assert(std::is_lvalue_reference_v<Predicate> ||
                      std::is_trivially_destructible_v<std::remove_cvref_t<Predicate>>,
                  "WaitUntil: capture by reference, or bind the predicate to a local first");
    return WaitUntil(std::function<bool()>(std::forward<Predicate>(predicate)));
}

// Identifies a started routine; a default handle names none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class RoutineScheduler {
public:
    // `owner`: what else the routine works for (a screen whose routine runs
    // on a persistent host); it stops before its next step once that is gone.
    static RoutineHandle Start(GameObject* host, Routine routine, Owner owner = {});
    static void Stop(RoutineHandle handle);
    static void StopAll(const GameObject* host);
    static bool IsRunning(RoutineHandle handle);
    static int RunningCount();
    // Resumes every routine whose wait is over; called once per frame.
    static void Tick();
    // Drops every routine, for a clean process state in tests.
    static void Clear();
};

}  // namespace Engine
