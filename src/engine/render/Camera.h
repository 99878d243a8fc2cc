// The board's orthographic camera: world units (y up) to design pixels
// (y down, the design space's size). By default 7.2 world units span 720
// design pixels, so one unit is 100 px on any design size (a taller or wider
// screen shows more of the world), and the camera's position shows at the
// screen centre.
#pragma once

#include "Vector.h"

namespace Engine {

class Camera {
public:
    // The camera the frame renderer draws the world through; tests start
    // with the default one.
    static Camera& Main();

    Vec2 position;              // the world point at the screen centre
    float visibleWidth = 7.2f;  // world units across 720 design pixels

    float PixelsPerUnit() const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    // A world rectangle ({x, y} its lower left corner) as a design-pixel one
    // ({x, y} its top left corner).
    Rect WorldToScreen(const Rect& world) const;
    Rect ScreenToWorld(const Rect& screen) const;
};

}  // namespace Engine
