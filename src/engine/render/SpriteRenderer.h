// A picture in the world, centred on its object: the board's cats, units
// and play area. Position, scale and rotation come from the object and its
// parents; a negative scale flips.
#pragma once

#include <string>

#include "render/Canvas.h"
#include "render/Drawable.h"

namespace Engine {

class SpriteRenderer : public Drawable {
public:
    std::string picture;  // resource path or atlas frame, as for Canvas
    Vec2 size;            // world units; {0, 0}: the picture's natural size
    Color color;          // tint and alpha
    bool flipX = false, flipY = false;
    int sortingOrder = 0;
    // A nine-slice border on all four sides, in picture pixels (0: the
    // picture stretches): a sprite that grows with the screen keeps its corners.
    float border = 0;

    Space DrawSpace() const override { return Space::World; }
    int SortingOrder() const override { return sortingOrder; }
    void Draw(Canvas& canvas) override;

    // The world rectangle the picture covers (ignoring rotation), for hit
    // tests and the play area's bounds. `worldCanvas` measures in world
    // units: the canvas Draw gets, or a CameraCanvas.
    Rect Bounds(Canvas& worldCanvas) const;
};

}  // namespace Engine
