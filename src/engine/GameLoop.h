// The frame. Step(dt) runs exactly one: pending scene loads (the frame's one
// loading point: a load asked for during a frame waits for it) and deferred calls,
// input, component updates, routines, frame systems (tweens and the like),
// deferred destruction, render. Tests and the simulator call Step
// themselves; the desktop runner calls it with the real frame time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Callback.h"

namespace Engine {

class Backend;
class Component;
class GameObject;

// A per-frame service run after the routines (tweens, flights of units).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void Tick(double deltaTime) = 0;
};

class GameLoop {
public:
    static GameLoop& Instance();

    void SetBackend(Backend* backend) { _backend = backend; }
    Backend* GetBackend() const { return _backend; }

    void Step(double deltaTime);

    // Systems run in the order they were added.
    void AddSystem(FrameSystem* system);
    void RemoveSystem(FrameSystem* system);
    // Runs at the start of the next frame (asynchronous loads finish there),
    // if the action's owner is still alive then.
    void RunNextFrame(Callback action);
    // What the platform tells the game about its life: Suspend before it
    // goes to the background or quits (write what must not be lost), Resume
    // when it is back in front, LowMemory when the system runs short (drop
    // what can be made again). A handler whose owner is gone is dropped; the
    // id removes a handler again.
    enum class Lifecycle { Suspend, Resume, LowMemory };
    using SuspendHandlerId = std::uint64_t;
    SuspendHandlerId AddLifecycleHandler(Lifecycle event, Callback handler);
    SuspendHandlerId AddSuspendHandler(Callback handler)
    {
        return AddLifecycleHandler(Lifecycle::Suspend, std::move(handler));
    }
    void RemoveSuspendHandler(SuspendHandlerId id);
    void Notify(Lifecycle event);
    void NotifySuspend() { Notify(Lifecycle::Suspend); }
    // The game leaves the screen (Suspend handlers run) and comes back
    // (Resume handlers run); each is idempotent, as platforms report the same
    // change more than once. While in the background Step only polls the
    // backend, so nothing plays and the time away counts as offline time.
    void EnterBackground();
    void EnterForeground();
    bool IsInBackground() const { return _inBackground; }
    // True while Step runs: scene loads asked for then wait for the next
    // frame's loading point.
    bool IsInFrame() const { return _inFrame; }

    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    // Stops the game because it cannot go on (broken built-in data): the
    // runner shows the message and exits with a failure code.
    void Fail(std::string message)
    {
        _failure = std::move(message);
        _quitRequested = true;
    }
    const std::string& Failure() const { return _failure; }

    // Destroys every object, routine, system and deferred call; for tests.
    void Reset();

private:
    friend class GameObject;
    GameLoop() = default;
    void QueueDestroy(std::shared_ptr<GameObject> object);
    void UpdateComponents();
    void CollectUpdatable(GameObject& object);
    void FlushDestroyed();

    Backend* _backend = nullptr;
    bool _quitRequested = false;
    bool _inBackground = false;
    std::string _failure;
    std::vector<FrameSystem*> _systems;
    bool _inFrame = false;
    std::vector<Callback> _nextFrame;
    std::vector<Callback> _running;
    struct SuspendHandler {
        SuspendHandlerId id;
        Lifecycle event;
        Callback handler;
    };
    std::vector<SuspendHandler> _suspendHandlers;
    SuspendHandlerId _nextSuspendId = 1;
    std::vector<std::shared_ptr<GameObject>> _destroyQueue;
    std::vector<Component*> _updatable;
};

}  // namespace Engine
