// The 2D queries: the collider under a point and every collider overlapping
// another. Results come in a stable order: the order in which the colliders
// were enabled (a collider enabled again goes to the end), so the same board
// always answers the same way. Objects already destroyed in this frame are
// left out.
#pragma once

#include <vector>

#include "Vector.h"

namespace Engine {

class Collider2D;

class Physics2D {
public:
    Physics2D() = delete;

    // The collider containing the point that was enabled last (the one
    // drawn in front when the scene adds its objects back to front); null
    // when none.
    static Collider2D* OverlapPoint(Vec2 point);
    // Every other collider overlapping `collider`, into `results` (cleared
    // first, its capacity reused); answers how many.
    static int OverlapCollider(const Collider2D& collider, std::vector<Collider2D*>& results);

    // The enabled colliders in query order.
    static const std::vector<Collider2D*>& Colliders();

private:
    friend class Collider2D;
    static void Add(Collider2D* collider);
    static void Remove(Collider2D* collider);
};

}  // namespace Engine
