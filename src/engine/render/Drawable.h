// A component that draws. The frame renderer walks the scene tree in child
// order: world drawables first (through the camera), then screen drawables
// (the UI root and its layers), each object's children after the object, so
// later children are drawn in front. A drawable may wrap its children, as a
// clipping mask does, by overriding AfterChildren.
//
// Screen drawables draw in design pixels (DesignSpace.h, origin top left);
// several on one object draw in component order and close (AfterChildren)
// in reverse. World drawables draw in world units through CameraCanvas.h
// and are ordered by SortingOrder over the whole tree, so in the world pass
// AfterChildren follows Draw at once (world children are not wrapped).
// Only drawables that are enabled on active objects draw; RenderFrame in
// FrameRenderer.h runs the passes.
#pragma once

#include "Component.h"

namespace Engine {

class Canvas;

class Drawable : public Component {
public:
    enum class Space { World, Screen };

    Drawable* AsDrawable() final { return this; }

    virtual Space DrawSpace() const { return Space::Screen; }
    // Within the world pass, lower orders are drawn first (stable in tree order).
    virtual int SortingOrder() const { return 0; }
    virtual void Draw(Canvas& canvas) = 0;
    virtual void AfterChildren(Canvas&) {}
};

}  // namespace Engine
