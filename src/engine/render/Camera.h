// The board's orthographic camera: world units (y up) to design pixels
// (720x1280, y down). By default 7.2 world units span the 720 px width, so
// one unit is 100 px, and the camera's position shows at the screen centre.
#pragma once

#include "Vector.h"

namespace Engine {

class Camera {
public:
    static constexpr float DesignWidth = 720;
    static constexpr float DesignHeight = 1280;

    // The camera the frame renderer draws the world through; tests start
    // with the default one.
    static Camera& Main();

    Vec2 position;              // the world point at the screen centre
    float visibleWidth = 7.2f;  // world units across the design width

    float PixelsPerUnit() const { return DesignWidth / visibleWidth; }
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    // A world rectangle ({x, y} its lower left corner) as a design-pixel one
    // ({x, y} its top left corner).
    Rect WorldToScreen(const Rect& world) const;
    Rect ScreenToWorld(const Rect& screen) const;
};

}  // namespace Engine
