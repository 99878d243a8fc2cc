/*
 * Holds the enabled colliders as plain pointers in one vector and answers queries by scanning it.
 * Each query asks a collider for its current Shape. The vector's order is the order of the
 * answers, so Add appends and Remove keeps the rest in place.
 */
#include "physics2d/Physics2D.h"

#include <algorithm>

#include "GameObject.h"
#include "StaticState.h"
#include "physics2d/Collider2D.h"

namespace Engine {
namespace {

std::vector<Collider2D*>& Registry()
{
    static std::vector<Collider2D*> colliders;
    // The static makes the reset register once, on the first call.
    [[maybe_unused]] static const bool registered = (StaticState::Register([] { colliders.clear(); }), true);
    return colliders;
}

bool Queryable(const Collider2D* c)
{
    return c->enabled() && !c->gameObject()->IsDestroyed() && c->gameObject()->ActiveInHierarchy();
}

}  // namespace

const std::vector<Collider2D*>& Physics2D::Colliders() { return Registry(); }

void Physics2D::Add(Collider2D* collider)
{
    auto& all = Registry();
    // A collider already listed keeps its place and is not reported twice.
    if (std::find(all.begin(), all.end(), collider) == all.end()) all.push_back(collider);
}

void Physics2D::Remove(Collider2D* collider)
{
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), collider), all.end());
}

Collider2D* Physics2D::OverlapPoint(Vec2 point)
{
    const auto& all = Registry();
    // Walks backwards, so the collider added last wins where several contain the point.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (Queryable(*it) && (*it)->Shape().Contains(point)) return *it;
    }
    return nullptr;
}

int Physics2D::OverlapCollider(const Collider2D& collider, std::vector<Collider2D*>& results)
{
    results.clear();
    const WorldShape shape = collider.Shape();
    for (Collider2D* other : Registry()) {
        if (other != &collider && Queryable(other) && shape.Overlaps(other->Shape())) results.push_back(other);
    }
    return static_cast<int>(results.size());
}

}  // namespace Engine
