// The process-wide table of object identities (ObjectId.h): the slot of
// every object and its current version. Kept apart from the identity value,
// which nearly every file sees, so that a change here rebuilds only the
// code that hands identities out or resolves them.
#pragma once

#include "ObjectId.h"

namespace Engine {

class GameObject;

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
