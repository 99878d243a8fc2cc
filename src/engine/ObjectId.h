// The identity of a game object: a slot in one process-wide table and the
// version the slot had when the identity was handed out. Destroying an
// object, or giving a pooled object a new identity, moves its slot to a new
// version, so every identity handed out before resolves to nothing from
// that moment on, in the same frame too. The same shape as a tween handle.
// The table that hands identities out and resolves them is ObjectIds.h,
// which only the code that makes, frees or resolves objects includes.
#pragma once

#include <cstdint>

namespace Engine {

struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t version = 0;  // 0: no object

    explicit operator bool() const { return version != 0; }
    bool operator==(const ObjectId&) const = default;
};

}  // namespace Engine
