// The one meaning of "alive" for code that runs later. An Owner names an
// object or a component; it is alive until the object is destroyed (from
// the Destroy call on, not only once it is freed), until a pooled object is
// given a new identity, or until the component is destroyed. A Ref<T> is an
// owner that also hands back the object or component while it is alive:
//
//   Engine::Ref<FishBar> bar = this;
//   ... later ...
//   if (FishBar* alive = bar.Get()) alive->PlayFloatLabel(fish);
//
// Callbacks take an owner directly (see Callback.h), so most code never
// needs to look.
#pragma once

#include "ObjectId.h"

namespace Engine {

class Component;
class GameObject;

class Owner {
public:
    // No owner: the work belongs to the process and always runs.
    Owner() = default;
    // A null object or component is an owner that is already gone.
    Owner(const GameObject* object);
    Owner(const Component* component);

    bool IsAlive() const;
    // Whether the owner was given (an ownerless callback has none).
    bool IsBound() const { return _bound; }
    ObjectId Id() const { return _id; }

private:
    ObjectId _id;
    const Component* _component = nullptr;
    bool _bound = false;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : _owner(target), _target(target) {}

    // The object or component while it is alive, else null.
    T* Get() const { return _target && _owner.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    const Owner& AsOwner() const { return _owner; }
    ObjectId Id() const { return _owner.Id(); }
    bool operator==(const Ref& other) const { return _target == other._target && Id() == other.Id(); }

private:
    Owner _owner;
    T* _target = nullptr;
};

}  // namespace Engine
