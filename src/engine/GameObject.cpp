/*
 * Keeps the tree of game objects and runs their components through their lives. A parent's
 * _children or a scene's _roots holds each object, while _parent and _scene are plain back
 * pointers. Attach and activation lead to Awake and OnEnable, GameLoop calls CallStartAndUpdate
 * each frame, and Destroy only marks and queues: GameLoop later calls RunDestroyHooks and
 * DetachFromOwner. Flags in each component keep hooks from running twice, as hooks may themselves
 * change the tree.
 */
#include "GameObject.h"

#include <algorithm>
#include <cmath>

#include "GameLoop.h"
#include "Log.h"
#include "ObjectIds.h"
#include "Routine.h"
#include "Scene.h"
#include "TreeVersion.h"

namespace Engine {

// ---- Component ----

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled) return;
    _enabled = enabled;
    // On an inactive object only the flag changes; OnEnable then waits until PropagateActivation
    // reaches the component.
    if (!_gameObject || !_gameObject->ActiveInHierarchy() || _destroyed) return;
    if (enabled) CallEnable();
    else
        CallDisable();
}

bool Component::IsActiveAndEnabled() const
{
    return _enabled && !_destroyed && _gameObject && _gameObject->ActiveInHierarchy();
}

void Component::CallAwake()
{
    if (_awoken) return;
    _awoken = true;
    Awake();
}

void Component::CallEnable()
{
    // _enableCalled keeps OnEnable and OnDisable strictly in turn, however many paths lead here.
    if (_enableCalled || !_enabled) return;
    _enableCalled = true;
    TreeVersion::Bump();
    OnEnable();
}

void Component::CallDisable()
{
    if (!_enableCalled) return;
    _enableCalled = false;
    TreeVersion::Bump();
    OnDisable();
}

void Component::CallDestroy()
{
    if (_destroyed) return;
    CallDisable();
    // Set after CallDisable, so OnDisable still sees a component that is not destroyed, and before
    // OnDestroy. A component that never awoke gets no OnDestroy.
    _destroyed = true;
    if (_awoken) OnDestroy();
}

void Component::CallStartAndUpdate()
{
    if (!_started) {
        _started = true;
        Start();
        // Start may have disabled the component or deactivated its object; Update then waits, and
        // Start does not run again.
        if (!IsActiveAndEnabled()) return;
    }
    Update();
}

// ---- GameObject ----

// ---- Owner ----

Owner::Owner(const GameObject* object) : _id(object ? object->Id() : ObjectId{}), _bound(true) {}

Owner::Owner(const Component* component)
    : _id(component && component->gameObject() ? component->gameObject()->Id() : ObjectId{}),
      _component(component),
      _bound(true)
{
}

bool Owner::IsAlive() const
{
    if (!_bound) return true;
    // The id is checked before _component is touched: the object owns the component, so once it is
    // freed that pointer dangles.
    if (!ObjectIds::Resolve(_id)) return false;
    return !_component || !_component->IsDestroyed();
}

// ---- GameObject ----

GameObject::GameObject(std::string name) : _name(std::move(name)), _id(ObjectIds::Acquire(this)) {}

GameObject::~GameObject() { ObjectIds::Free(_id); }

// Gives a living object a new identity: its routines stop, and owners that hold the old id no
// longer resolve to it.
void GameObject::Renew()
{
    if (_destroyPending) return;
    StopAllRoutines();
    _id = ObjectIds::Renew(_id);
}

RoutineHandle GameObject::StartRoutine(Routine routine) { return RoutineScheduler::Start(this, std::move(routine)); }

void GameObject::StopRoutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }

void GameObject::StopAllRoutines() { RoutineScheduler::StopAll(this); }

GameObject* GameObject::Create(std::string name, GameObject* parent)
{
    auto object = std::shared_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    if (parent) {
        raw->_parent = parent;
        parent->_children.push_back(std::move(object));
    } else {
        Scene& scene = SceneManager::ActiveScene();
        raw->_scene = &scene;
        scene._roots.push_back(std::move(object));
    }
    return raw;
}

void GameObject::Destroy(GameObject* object)
{
    if (!object || object->_destroyPending) return;
    object->MarkDestroyed();
    // The queue shares ownership, so the object outlives its detaching and the rest of the hooks
    // in its batch.
    GameLoop::Instance().QueueDestroy(object->shared_from_this());
}

void GameObject::MarkDestroyed()
{
    if (_destroyPending) return;
    _destroyPending = true;
    TreeVersion::Bump();
    // The identity goes now, not when the object is freed: nothing that runs
    // later in this frame may reach it any more.
    ObjectIds::Renew(_id);
    for (auto& c : _components) c->ReleaseConnections();
    // Children are marked here but not queued: their hooks run through the RunDestroyHooks of this
    // object.
    for (auto& child : _children) child->MarkDestroyed();
}

void GameObject::DontDestroyOnLoad(GameObject* object)
{
    if (!object) return;
    if (object->_parent) {
        Log::Write(LogLevel::Warning, "[GameObject] DontDestroyOnLoad only applies to root objects: " + object->_name);
        return;
    }
    Scene& persistent = SceneManager::PersistentScene();
    if (object->_scene == &persistent) return;
    auto owned = object->DetachFromOwner();
    object->_scene = &persistent;
    persistent._roots.push_back(std::move(owned));
}

bool GameObject::ActiveInHierarchy() const
{
    for (const GameObject* o = this; o; o = o->_parent) {
        if (!o->_activeSelf) return false;
    }
    return true;
}

void GameObject::SetActive(bool active)
{
    if (_activeSelf == active) return;
    // Under an inactive ancestor only the flag changes, as the object's effective state stays off.
    const bool parentActive = !_parent || _parent->ActiveInHierarchy();
    _activeSelf = active;
    if (parentActive) PropagateActivation(active);
}

void GameObject::PropagateActivation(bool nowActive)
{
    // Routines stop before any OnDisable runs, and nothing here restarts them when the object
    // becomes active again.
    if (!nowActive) StopAllRoutines();
    // Index loops: hooks may add components or children.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        if (c->_destroyed) continue;
        if (nowActive) {
            c->CallAwake();
            // Awake may have deactivated the object again.
            if (!ActiveInHierarchy()) return;
            c->CallEnable();
        } else {
            c->CallDisable();
        }
    }
    for (size_t i = 0; i < _children.size(); ++i) {
        GameObject* child = _children[i].get();
        // A child switched off by its own flag was inactive before and stays so, and with it its
        // whole branch.
        if (child->_activeSelf) child->PropagateActivation(nowActive);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    Component* raw = component.get();
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    if (ActiveInHierarchy()) {
        raw->CallAwake();
        // Asked again because Awake may have deactivated the object. On an inactive object Awake
        // waits for the first activation.
        if (ActiveInHierarchy()) raw->CallEnable();
    }
}

void GameObject::RunDestroyHooks()
{
    StopAllRoutines();
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->CallDestroy();
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RunDestroyHooks();
}

std::shared_ptr<GameObject> GameObject::DetachFromOwner()
{
    if (!_parent && !_scene) return nullptr;  // its scene was already unloaded
    auto& list = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it == list.end()) return nullptr;
    // Moved out before the erase, so the object stays alive for the caller; dropping the result
    // may free it.
    std::shared_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    _parent = nullptr;
    _scene = nullptr;
    return owned;
}

void GameObject::SetParent(GameObject* parent, int index)
{
    // Only a non-null parent takes this shortcut; a root given null again goes through a full move
    // to the active scene's roots.
    if (parent == _parent && parent) {
        SetSiblingIndex(index);
        return;
    }
    for (GameObject* p = parent; p; p = p->_parent) {
        if (p == this) {
            Log::Write(LogLevel::Error, "[GameObject] cannot parent an object under its own subtree: " + _name);
            return;
        }
    }
    const bool wasActive = ActiveInHierarchy();
    TreeVersion::Bump();
    auto owned = DetachFromOwner();
    if (!owned) return;
    std::vector<std::shared_ptr<GameObject>>* list;
    if (parent) {
        _parent = parent;
        list = &parent->_children;
    } else {
        Scene& scene = SceneManager::ActiveScene();
        _scene = &scene;
        list = &scene._roots;
    }
    const auto size = static_cast<int>(list->size());
    const int at = index < 0 || index > size ? size : index;
    list->insert(list->begin() + at, std::move(owned));
    const bool nowActive = ActiveInHierarchy();
    // Hooks run only when the effective state changes, so a move between two active parents calls
    // none.
    if (wasActive != nowActive) PropagateActivation(nowActive);
}

int GameObject::SiblingIndex() const
{
    if (!_parent && !_scene) return -1;
    const auto& list = _parent ? _parent->_children : _scene->_roots;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index)
{
    if (!_parent && !_scene) return;
    auto& list = _parent ? _parent->_children : _scene->_roots;
    const int from = SiblingIndex();
    if (from < 0) return;
    auto owned = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    // Counted after the removal, so index means the final place: in A, B, C, moving A to 1 gives
    // B, A, C.
    const auto size = static_cast<int>(list.size());
    const int at = index < 0 || index > size ? size : index;
    list.insert(list.begin() + at, std::move(owned));
}

GameObject* GameObject::Find(std::string_view path) const
{
    const GameObject* node = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : node->_children) {
            if (child->_name == part && !child->_destroyPending) {
                next = child.get();
                break;
            }
        }
        // The first match at each level is final: if it lacks the next part, a sibling of the same
        // name is not tried.
        if (!next) return nullptr;
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node == this ? nullptr : const_cast<GameObject*>(node);
}

GameObject* GameObject::FindDeep(std::string_view name) const
{
    // Goes depth first: a child's whole branch is searched before its next sibling, so a deeper
    // match can win over a nearer one.
    for (const auto& child : _children) {
        if (child->_destroyPending) continue;
        if (child->_name == name) return child.get();
        if (GameObject* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

Vec2 GameObject::Position() const
{
    Vec2 p = localPosition;
    for (const GameObject* o = _parent; o; o = o->_parent) {
        const float rad = o->localRotation * 3.14159265358979f / 180.0f;
        const float c = std::cos(rad), s = std::sin(rad);
        // Each ancestor scales, then rotates, then shifts: (1, 0) under a parent at (10, 5),
        // turned by 90 degrees and scaled by 2, becomes (2, 0), (0, 2) and then (10, 7).
        const Vec2 scaled{p.x * o->localScale.x, p.y * o->localScale.y};
        p = Vec2{scaled.x * c - scaled.y * s, scaled.x * s + scaled.y * c} + o->localPosition;
    }
    return p;
}

void GameObject::SetPosition(Vec2 position)
{
    if (!_parent) {
        localPosition = position;
        return;
    }
    // Invert the parent chain's transform.
    const Vec2 origin = _parent->Position();
    Vec2 d = position - origin;
    float rotation = 0;
    Vec2 scale{1, 1};
    for (const GameObject* o = _parent; o; o = o->_parent) {
        rotation += o->localRotation;
        scale = Vec2{scale.x * o->localScale.x, scale.y * o->localScale.y};
    }
    const float rad = -rotation * 3.14159265358979f / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    d = Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
    // An axis scaled to zero cannot be inverted; its local coordinate becomes 0, which avoids a
    // division by zero.
    localPosition = Vec2{scale.x != 0 ? d.x / scale.x : 0, scale.y != 0 ? d.y / scale.y : 0};
}

}  // namespace Engine
