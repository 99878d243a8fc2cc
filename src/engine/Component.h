// Behaviour attached to a game object, with the lifecycle hooks the game
// loop drives: Awake on creation (or first activation), OnEnable when it
// becomes active and enabled, Start before its first Update, Update every
// frame, OnDisable when it stops being active, OnDestroy at the end of the
// frame in which its object was destroyed. Subscriptions the component keeps
// end when its object is destroyed.
#pragma once

#include <vector>

#include "Connection.h"

namespace Engine {

class GameObject;
class Drawable;

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return _gameObject; }
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // Destroyed components are gone for every later caller (see Ref.h).
    bool IsDestroyed() const { return _destroyed; }

    // The component as a drawable, or null: the frame walks every component
    // several times a frame, and this costs no type lookup.
    virtual Drawable* AsDrawable() { return nullptr; }

    // Keeps a subscription until the object is destroyed.
    void Keep(Connection connection) { _connections.push_back(std::move(connection)); }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class GameLoop;

    void CallAwake();
    void CallEnable();
    void CallDisable();
    void CallDestroy();
    void CallStartAndUpdate();
    void ReleaseConnections() { _connections.clear(); }

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _destroyed = false;
    std::vector<Connection> _connections;
};

}  // namespace Engine
