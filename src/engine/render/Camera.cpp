/*
 * Converts points and rectangles between world units and design pixels, in both directions. Each
 * call reads the camera's fields and the design size anew, so a change to either shows in the next
 * conversion.
 */
#include "render/Camera.h"

#include "DesignSpace.h"
#include "StaticState.h"

namespace Engine {

Camera& Camera::Main()
{
    static Camera camera;
    static const bool registered = [] {
        StaticState::Register([] { camera = Camera(); });
        return true;
    }();
    (void)registered;
    return camera;
}

// Divides by visibleWidth, which must therefore not be 0.
float Camera::PixelsPerUnit() const { return DesignSpace::BaseWidth / visibleWidth; }

Vec2 Camera::WorldToScreen(Vec2 world) const
{
    const float ppu = PixelsPerUnit();
    const Vec2 design = DesignSpace::Size();
    // With the camera at 0, 100 px per unit and a 720 px wide design, world x 1 lands at 460.
    return {design.x / 2 + (world.x - position.x) * ppu, design.y / 2 - (world.y - position.y) * ppu};
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const
{
    const float ppu = PixelsPerUnit();
    const Vec2 design = DesignSpace::Size();
    return {position.x + (screen.x - design.x / 2) / ppu, position.y - (screen.y - design.y / 2) / ppu};
}

Rect Camera::WorldToScreen(const Rect& world) const
{
    const float ppu = PixelsPerUnit();
    // y turns over, so the world rectangle's upper edge gives the pixel rectangle's y.
    const Vec2 topLeft = WorldToScreen(Vec2{world.x, world.y + world.h});
    return {topLeft.x, topLeft.y, world.w * ppu, world.h * ppu};
}

Rect Camera::ScreenToWorld(const Rect& screen) const
{
    const float ppu = PixelsPerUnit();
    const Vec2 bottomLeft = ScreenToWorld(Vec2{screen.x, screen.y + screen.h});
    return {bottomLeft.x, bottomLeft.y, screen.w / ppu, screen.h / ppu};
}

}  // namespace Engine
