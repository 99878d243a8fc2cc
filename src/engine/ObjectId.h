// The identity of a game object: a slot in one process-wide table and the
// version the slot had when the identity was handed out. Destroying an
// object, or giving a pooled object a new identity, moves its slot to a new
// version, so every identity handed out before resolves to nothing from
// that moment on, in the same frame too. The same shape as a tween handle.
#pragma once

#include <cstdint>

namespace Engine {

class GameObject;

struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t version = 0;  // 0: no object

    explicit operator bool() const { return version != 0; }
    bool operator==(const ObjectId&) const = default;
};

namespace ObjectIds {

// The object while the identity is current, else null.
GameObject* Resolve(ObjectId id);
// A slot for a new object.
ObjectId Acquire(GameObject* object);
// Moves the slot on: old identities stop resolving; answers the new one.
ObjectId Renew(ObjectId id);
// Gives the slot back when its object is freed.
void Free(ObjectId id);

}  // namespace ObjectIds

}  // namespace Engine
