/*
 * Drives coroutines that wait across frames. Start takes over a coroutine frame, files it under a
 * RoutineRoot and runs it to its first wait; Tick later resumes the roots whose wait is over and
 * sweeps out the ended ones. Awaiting a nested routine moves the root's leaf down to it, and its
 * end moves the leaf back up, so Resume continues at the innermost point. A wait is stored in the
 * root, where WaitIsOver compares it with the clock and frame count.
 */
#include "Routine.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FrameTime.h"
#include "GameObject.h"
#include "Log.h"
#include "ObjectIds.h"

namespace Engine {

// One started routine with everything nested in it. `top` is the outermost frame and owns the
// chain, `leaf` the innermost one, which is resumed next. An empty `top` means the routine has
// ended and the entry only waits for Sweep.
struct RoutineRoot {
    std::uint64_t id = 0;
    // Kept as an id rather than a pointer, so Tick can ask whether the host still exists without
    // touching freed memory.
    ObjectId host;
    Owner owner;
    Routine::Handle top;
    Routine::Handle leaf;
    RoutineWait wait;
    std::int64_t waitSetFrame = 0;
    bool running = false;
    bool finished = false;
    bool stopped = false;
};

namespace {

struct SchedulerState {
    std::vector<std::unique_ptr<RoutineRoot>> roots;
    // Starts at 1 because id 0 is the default handle, which names no routine.
    std::uint64_t nextId = 1;
};

SchedulerState& State()
{
    // Never destroyed: objects, routines and scenes must outlive every
    // static that a destruction hook may still reach at process exit.
    static auto* state = new SchedulerState();
    return *state;
}

RoutineRoot* FindRoot(RoutineHandle handle)
{
    for (auto& root : State().roots) {
        if (root->id == handle.id) return root.get();
    }
    return nullptr;
}

void DestroyFrames(RoutineRoot& root)
{
    // Destroying the top frame is enough: a nested Routine held in an awaiting frame destroys its
    // own frame in its destructor.
    if (root.top) root.top.destroy();
    root.top = root.leaf = {};
}

void ReportFailure(RoutineRoot& root)
{
    // Only the top promise matters. A nested error is rethrown into the awaiting routine by
    // await_resume, so it arrives here only if nobody in the chain caught it.
    if (!root.top || !root.top.promise().error) return;
    try {
        std::rethrow_exception(root.top.promise().error);
    } catch (const std::exception& e) {
        Log::Write(LogLevel::Error, std::string("[Routine] a routine failed and stopped: ") + e.what());
    } catch (...) {
        Log::Write(LogLevel::Error, "[Routine] a routine failed with an unknown error and stopped");
    }
}

// Runs the chain from its leaf until it waits or ends.
void Resume(RoutineRoot& root)
{
    // While this is set, Stop and StopAll only mark the root; destroying a coroutine that is still
    // executing would be undefined behaviour. The frames go below, once resume() has returned.
    root.running = true;
    root.wait = {};
    root.leaf.resume();
    root.running = false;
    // The error lives in the top frame's promise, so it must be reported before the frames are
    // destroyed.
    if (root.finished) ReportFailure(root);
    if (root.finished || root.stopped) DestroyFrames(root);
}

bool WaitIsOver(const RoutineRoot& root)
{
    // Makes every wait last into the next frame: one set in frame 10 is not looked at before frame
    // 11, even if its predicate is already true or its seconds are zero.
    if (Time::frameCount <= root.waitSetFrame) return false;
    switch (root.wait.kind) {
    case RoutineWait::Kind::None: return true;
    case RoutineWait::Kind::Frames: return Time::frameCount >= root.wait.untilFrame;
    case RoutineWait::Kind::GameSeconds: return Time::time >= root.wait.untilTime;
    case RoutineWait::Kind::RealSeconds: return Time::realtimeSinceStartup >= root.wait.untilTime;
    case RoutineWait::Kind::Predicate: return root.wait.predicate();
    }
    return true;
}

void Sweep()
{
    auto& roots = State().roots;
    roots.erase(std::remove_if(roots.begin(), roots.end(), [](const auto& r) { return !r->top && !r->running; }),
                roots.end());
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (_handle) _handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept
{
    // The nested routine joins the awaiting one's root and becomes its leaf. Returning its handle
    // starts it at once, in the same frame.
    RoutineRoot* root = awaiting.promise().root;
    _handle.promise().root = root;
    _handle.promise().parent = awaiting;
    root->leaf = _handle;
    return _handle;
}

void Routine::await_resume()
{
    if (_handle && _handle.promise().error) std::rethrow_exception(_handle.promise().error);
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle finished) noexcept
{
    promise_type& p = finished.promise();
    // A nested routine passes control straight back to the one awaiting it, with no frame in
    // between. The top one has no parent: it marks the root finished, and the no-op handle returns
    // control to Resume.
    if (p.parent) {
        p.root->leaf = p.parent;
        return p.parent;
    }
    p.root->finished = true;
    return std::noop_coroutine();
}

void WaitAwaiter::await_suspend(Routine::Handle waiting)
{
    RoutineRoot* root = waiting.promise().root;
    root->wait = std::move(wait);
    root->waitSetFrame = Time::frameCount;
}

WaitAwaiter NextFrame() { return WaitFrames(1); }

WaitAwaiter WaitFrames(int frames)
{
    RoutineWait w;
    w.kind = RoutineWait::Kind::Frames;
    // Called in frame 100, WaitFrames(3) ends in frame 103; zero or a negative count is raised to
    // 1 and ends in frame 101.
    w.untilFrame = Time::frameCount + std::max(frames, 1);
    return {std::move(w)};
}

WaitAwaiter WaitSeconds(double seconds)
{
    RoutineWait w;
    w.kind = RoutineWait::Kind::GameSeconds;
    // The deadline counts from this call, not from the co_await that uses it.
    w.untilTime = Time::time + seconds;
    return {std::move(w)};
}

WaitAwaiter WaitSecondsRealtime(double seconds)
{
    RoutineWait w;
    w.kind = RoutineWait::Kind::RealSeconds;
    w.untilTime = Time::realtimeSinceStartup + seconds;
    return {std::move(w)};
}

WaitAwaiter WaitUntil(std::function<bool()> predicate)
{
    RoutineWait w;
    w.kind = RoutineWait::Kind::Predicate;
    w.predicate = std::move(predicate);
    return {std::move(w)};
}

RoutineHandle RoutineScheduler::Start(GameObject* host, Routine routine, Owner owner)
{
    Routine::Handle top = routine.Release();
    if (!top) return {};
    if (!host || !host->ActiveInHierarchy() || host->IsDestroyed() || !owner.IsAlive()) {
        // Release has emptied `routine`, so its destructor no longer frees the frame; a refused
        // start must do it here.
        top.destroy();
        Log::Write(LogLevel::Error, "[Routine] cannot start a routine on a missing, inactive or destroyed host");
        return {};
    }
    auto root = std::make_unique<RoutineRoot>();
    root->id = State().nextId++;
    root->host = host->Id();
    root->owner = owner;
    root->top = root->leaf = top;
    top.promise().root = root.get();
    // Refers to the heap object, which stays put when the list takes over the pointer or grows.
    RoutineRoot& started = *root;
    // Listed before the first run, so a Stop or StopAll made by the routine's own code already
    // finds it.
    State().roots.push_back(std::move(root));
    const RoutineHandle handle{started.id};
    Resume(started);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle)
{
    RoutineRoot* root = FindRoot(handle);
    if (!root || !root->top) return;
    root->stopped = true;
    if (!root->running) DestroyFrames(*root);
}

void RoutineScheduler::StopAll(const GameObject* host)
{
    if (!host) return;
    for (auto& root : State().roots) {
        if (root->host != host->Id() || !root->top) continue;
        root->stopped = true;
        if (!root->running) DestroyFrames(*root);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle)
{
    const RoutineRoot* root = FindRoot(handle);
    return root && root->top && !root->stopped;
}

int RoutineScheduler::RunningCount()
{
    return static_cast<int>(
        std::count_if(State().roots.begin(), State().roots.end(), [](const auto& r) { return r->top && !r->stopped; }));
}

void RoutineScheduler::Tick()
{
    auto& roots = State().roots;
    // Routines started during the tick are appended; their first wait lasts
    // into the next frame, so walking them here is harmless.
    for (size_t i = 0; i < roots.size(); ++i) {
        // Walked by index because a resumed routine may start others, and the list may reallocate;
        // the root itself does not move.
        RoutineRoot& root = *roots[i];
        if (!root.top || root.stopped || root.running) continue;
        // Its host or owner destroyed earlier in this frame: it ends here.
        if (!ObjectIds::Resolve(root.host) || !root.owner.IsAlive()) {
            root.stopped = true;
            DestroyFrames(root);
            continue;
        }
        if (WaitIsOver(root)) Resume(root);
    }
    // Entries are erased only after the walk, so no index shifts during it.
    Sweep();
}

void RoutineScheduler::Clear()
{
    for (auto& root : State().roots) {
        if (!root->running) DestroyFrames(*root);
    }
    Sweep();
}

}  // namespace Engine
