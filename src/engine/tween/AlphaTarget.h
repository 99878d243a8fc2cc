// What a fade changes: the alpha of something that has one. Screen widgets
// and sprites keep it in `color.a`, canvas groups in `alpha`, and our own
// types can implement IHasAlpha; AlphaOf makes the view for any of them.
// The view also names the object that owns the alpha, so a fade stops
// silently when that object is destroyed.
#pragma once

#include <concepts>

#include "Component.h"

namespace Engine {

class GameObject;

class IHasAlpha {
public:
    virtual ~IHasAlpha() = default;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

struct AlphaTarget {
    void* object = nullptr;
    float (*get)(const void*) = nullptr;
    void (*set)(void*, float) = nullptr;
    GameObject* owner = nullptr;

    explicit operator bool() const { return object != nullptr; }
    float Get() const { return get(object); }
    void Set(float alpha) const { set(object, alpha); }
};

template <class T>
concept HasColorAlpha = requires(T& t)
{
    {
        t.color.a
        } -> std::convertible_to<float>;
};

template <class T>
concept HasPlainAlpha = requires(T& t)
{
    {
        t.alpha
        } -> std::convertible_to<float>;
};

// Image, Text, SpriteRenderer: anything with a `color` whose `a` fades.
template <HasColorAlpha T>
    requires std::derived_from<T, Component> AlphaTarget AlphaOf(T& c)
    {
        return {&c, [](const void* o) { return static_cast<const T*>(o)->color.a; },
                [](void* o, float a) { static_cast<T*>(o)->color.a = a; }, c.gameObject()};
    }

// CanvasGroup: a group alpha over a whole subtree.
template <HasPlainAlpha T>
    requires std::derived_from<T, Component> AlphaTarget AlphaOf(T& c)
    {
        return {&c, [](const void* o) { return static_cast<const T*>(o)->alpha; },
                [](void* o, float a) { static_cast<T*>(o)->alpha = a; }, c.gameObject()};
    }

// Our own types (the rig's slots); `owner` is the object that holds them.
inline AlphaTarget AlphaOf(IHasAlpha& c, GameObject* owner)
{
    return {&c, [](const void* o) { return static_cast<const IHasAlpha*>(o)->Alpha(); },
            [](void* o, float a) { static_cast<IHasAlpha*>(o)->SetAlpha(a); }, owner};
}

}  // namespace Engine
