// 2D colliders on game objects, in world units: a box or a circle centred
// on the object (plus an offset), sized by the object's world scale and
// carrying a tag the game sorts hits by ("UnitCat", "CatShop" ...). A
// collider takes part in the queries of Physics2D while it is enabled on an
// active object. Rotation is ignored: the board's shapes never turn.
#pragma once

#include <string>

#include "Component.h"
#include "Vector.h"

namespace Engine {

// A collider's shape in world units, as the queries test it.
struct WorldShape {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vec2 centre;
    Vec2 halfSize;     // boxes
    float radius = 0;  // circles

    bool Contains(Vec2 point) const;
    bool Overlaps(const WorldShape& other) const;
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    std::string tag;
    Vec2 offset;

    bool CompareTag(const std::string& t) const { return tag == t; }
    virtual WorldShape Shape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The object's world position and the magnitude of its world scale.
    Vec2 WorldCentre() const;
    Vec2 WorldScale() const;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};
    WorldShape Shape() const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    WorldShape Shape() const override;
};

}  // namespace Engine
