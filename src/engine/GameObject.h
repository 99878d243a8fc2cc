// A node of the scene tree: a name, an active flag, a 2D transform, children
// and components. Objects are created under a parent or as roots of the
// active scene, destroyed at the end of the frame, and can be kept across
// scene loads. Its identity (ObjectId) stops resolving the moment it is
// destroyed, and a pooled object gets a new one when it is released, so a
// Ref or a Callback made before tells that it is gone (Ref.h, Callback.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Component.h"
#include "ObjectId.h"
#include "Ref.h"
#include "Vector.h"

namespace Engine {

class Routine;
class Scene;
struct RoutineHandle;

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    // Creates an active object as the last child of `parent`, or as a root of
    // the active scene when `parent` is null.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Destroys the object and its subtree at the end of the current frame.
    static void Destroy(GameObject* object);
    // Keeps a root object alive across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The current identity; a Ref or owner made now holds it.
    ObjectId Id() const { return _id; }
    // True from the Destroy call on: the same moment its identity goes.
    bool IsDestroyed() const { return _destroyPending; }
    // For pools: the object lives on under a new identity, so refs,
    // callbacks, tweens and routines bound to the old one end silently.
    void Renew();

    // Activity.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Tree.
    GameObject* Parent() const { return _parent; }
    // Moves the object under `parent` (null: a root of the active scene) at
    // `index` among its siblings (-1: last).
    void SetParent(GameObject* parent, int index = -1);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    GameObject* GetChild(int index) const { return _children.at(static_cast<size_t>(index)).get(); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // The first direct child with the name, or, for a path "a/b/c", the
    // descendant along it; null when absent.
    GameObject* Find(std::string_view path) const;
    // The first descendant (depth first) with the name.
    GameObject* FindDeep(std::string_view name) const;

    // Transform, relative to the parent.
    Vec2 localPosition;
    Vec2 localScale{1, 1};
    float localRotation = 0;  // degrees, counter-clockwise
    Vec2 Position() const;    // in the root's space
    void SetPosition(Vec2 position);

    // Components.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <typename T>
    T* GetComponent() const
    {
        for (const auto& c : _components) {
            // A final type is told by its type alone: a graphic asks every
            // object above it for a group each frame, and a cast costs more.
            if constexpr (std::is_final_v<T>) {
                if (typeid(*c) == typeid(T) && !c->_destroyed) return static_cast<T*>(c.get());
            } else if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyed) {
                return t;
            }
        }
        return nullptr;
    }
    template <typename T>
    T* GetComponentInChildren() const
    {
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : _children) {
            if (T* found = child->GetComponentInChildren<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    const std::vector<std::shared_ptr<GameObject>>& Children() const { return _children; }

    // Routines hosted by this object (see Routine.h, which callers include:
    // this header names them only, so touching it rebuilds routine users only).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

private:
    friend class Scene;
    friend class SceneManager;
    friend class GameLoop;

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void PropagateActivation(bool nowActive);
    void MarkDestroyed();
    void RunDestroyHooks();
    std::shared_ptr<GameObject> DetachFromOwner();

    std::string _name;
    ObjectId _id;
    bool _activeSelf = true;
    bool _destroyPending = false;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;  // set on roots only
    std::vector<std::shared_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace Engine
