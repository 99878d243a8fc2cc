#include "GameLoop.h"

#include <algorithm>
#include <utility>

#include "Backend.h"
#include "FrameTime.h"
#include "GameObject.h"
#include "Input.h"
#include "Routine.h"
#include "Scene.h"

namespace Engine {

GameLoop& GameLoop::Instance()
{
    // Never destroyed: objects, routines and scenes must outlive every
    // static that a destruction hook may still reach at process exit.
    static auto* loop = new GameLoop();
    return *loop;
}

void GameLoop::Step(double deltaTime)
{
    if (_inBackground) {
        // Only an event can bring the game back.
        if (_backend) _backend->PollEvents();
        if (_inBackground) return;
    }
    ++Time::frameCount;
    Time::unscaledDeltaTime = deltaTime;
    Time::deltaTime = deltaTime * Time::timeScale;
    Time::time += Time::deltaTime;
    Time::realtimeSinceStartup += deltaTime;

    // Loads run here, before anything walks the tree; _inFrame makes any
    // load asked for below wait for the next frame.
    SceneManager::ProcessPendingLoads();
    _inFrame = true;
    std::swap(_running, _nextFrame);
    for (auto& action : _running) action();
    _running.clear();

    if (_backend) _backend->PollEvents();
    Input::BeginFrame();

    UpdateComponents();
    RoutineScheduler::Tick();
    for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->Tick(Time::deltaTime);
    FlushDestroyed();
    _inFrame = false;

    if (_backend) _backend->Present();
}

void GameLoop::CollectUpdatable(GameObject& object)
{
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    for (const auto& c : object.Components()) {
        if (c->enabled()) _updatable.push_back(c.get());
    }
    for (const auto& child : object.Children()) CollectUpdatable(*child);
}

void GameLoop::UpdateComponents()
{
    // Collected first: updates may add, move or destroy objects. Destruction
    // is deferred, so every collected pointer stays valid for this frame.
    _updatable.clear();
    for (const auto& root : SceneManager::PersistentScene().Roots()) CollectUpdatable(*root);
    for (const auto& root : SceneManager::ActiveScene().Roots()) CollectUpdatable(*root);
    for (Component* c : _updatable) {
        if (c->IsActiveAndEnabled() && !c->gameObject()->IsDestroyed()) c->CallStartAndUpdate();
    }
    _updatable.clear();
}

void GameLoop::QueueDestroy(std::shared_ptr<GameObject> object) { _destroyQueue.push_back(std::move(object)); }

void GameLoop::FlushDestroyed()
{
    // Hooks may destroy more objects; keep going until none are left.
    while (!_destroyQueue.empty()) {
        auto batch = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (auto& object : batch) {
            object->RunDestroyHooks();
            object->DetachFromOwner();
        }
    }
}

void GameLoop::AddSystem(FrameSystem* system)
{
    if (std::find(_systems.begin(), _systems.end(), system) == _systems.end()) _systems.push_back(system);
}

void GameLoop::RemoveSystem(FrameSystem* system)
{
    _systems.erase(std::remove(_systems.begin(), _systems.end(), system), _systems.end());
}

void GameLoop::RunNextFrame(Callback action) { _nextFrame.push_back(std::move(action)); }

GameLoop::SuspendHandlerId GameLoop::AddLifecycleHandler(Lifecycle event, Callback handler)
{
    const SuspendHandlerId id = _nextSuspendId++;
    _suspendHandlers.push_back({id, event, std::move(handler)});
    return id;
}

void GameLoop::RemoveSuspendHandler(SuspendHandlerId id)
{
    std::erase_if(_suspendHandlers, [id](const SuspendHandler& h) { return h.id == id; });
}

void GameLoop::Notify(Lifecycle event)
{
    std::erase_if(_suspendHandlers, [](const SuspendHandler& h) { return !h.handler.IsAlive(); });
    // A copy: a handler may add or remove handlers.
    const auto handlers = _suspendHandlers;
    for (const auto& h : handlers) {
        if (h.event == event) h.handler();
    }
}

void GameLoop::EnterBackground()
{
    if (_inBackground) return;
    _inBackground = true;
    Notify(Lifecycle::Suspend);
}

void GameLoop::EnterForeground()
{
    if (!_inBackground) return;
    _inBackground = false;
    Notify(Lifecycle::Resume);
}

void GameLoop::Reset()
{
    FlushDestroyed();
    SceneManager::Clear();
    RoutineScheduler::Clear();
    _destroyQueue.clear();
    _systems.clear();
    _nextFrame.clear();
    _suspendHandlers.clear();
    _quitRequested = false;
    _inBackground = false;
    _inFrame = false;
    _failure.clear();
    _backend = nullptr;
    Input::Reset();
    Time::Reset();
}

}  // namespace Engine
