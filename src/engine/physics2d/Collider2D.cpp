/*
 * Turns a collider's local size and offset into a world shape and tests shapes against points and
 * each other. Shape is worked out afresh at each call from the object's position and the scales up
 * its parent chain, so a moved object needs no update step. Enabling and disabling put the
 * collider into the Physics2D registry and take it out.
 */
#include "physics2d/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "GameObject.h"
#include "physics2d/Physics2D.h"

namespace Engine {

bool WorldShape::Contains(Vec2 p) const
{
    if (kind == Kind::Circle) return Vec2::Distance(p, centre) <= radius;
    return std::fabs(p.x - centre.x) <= halfSize.x && std::fabs(p.y - centre.y) <= halfSize.y;
}

bool WorldShape::Overlaps(const WorldShape& o) const
{
    if (kind == Kind::Box && o.kind == Kind::Box) {
        return std::fabs(centre.x - o.centre.x) <= halfSize.x + o.halfSize.x &&
               std::fabs(centre.y - o.centre.y) <= halfSize.y + o.halfSize.y;
    }
    if (kind == Kind::Circle && o.kind == Kind::Circle) return Vec2::Distance(centre, o.centre) <= radius + o.radius;
    const WorldShape& box = kind == Kind::Box ? *this : o;
    const WorldShape& circle = kind == Kind::Box ? o : *this;
    // The box's point nearest the circle's centre: for a box spanning x 0 to 2 and a centre at x 3
    // it is x 2, so at equal height a radius of 1 just touches, which counts.
    const Vec2 nearest{std::clamp(circle.centre.x, box.centre.x - box.halfSize.x, box.centre.x + box.halfSize.x),
                       std::clamp(circle.centre.y, box.centre.y - box.halfSize.y, box.centre.y + box.halfSize.y)};
    return Vec2::Distance(nearest, circle.centre) <= circle.radius;
}

Collider2D::~Collider2D() { Physics2D::Remove(this); }

void Collider2D::OnEnable() { Physics2D::Add(this); }

void Collider2D::OnDisable() { Physics2D::Remove(this); }

Vec2 Collider2D::WorldCentre() const
{
    const Vec2 scale = WorldScale();
    return gameObject()->Position() + Vec2{offset.x * scale.x, offset.y * scale.y};
}

Vec2 Collider2D::WorldScale() const
{
    Vec2 scale{1, 1};
    for (const GameObject* o = gameObject(); o; o = o->Parent()) {
        // Magnitudes only, so a mirrored object (scale -1) keeps positive half sizes.
        scale.x *= std::fabs(o->localScale.x);
        scale.y *= std::fabs(o->localScale.y);
    }
    return scale;
}

WorldShape BoxCollider2D::Shape() const
{
    const Vec2 scale = WorldScale();
    return {WorldShape::Kind::Box, WorldCentre(), {size.x * scale.x / 2, size.y * scale.y / 2}, 0};
}

WorldShape CircleCollider2D::Shape() const
{
    const Vec2 scale = WorldScale();
    // A circle stays round under uneven scale: radius 0.5 at scale 2 by 3 gives 1.5.
    return {WorldShape::Kind::Circle, WorldCentre(), {}, radius * std::max(scale.x, scale.y)};
}

}  // namespace Engine
