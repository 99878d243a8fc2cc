// Draws one frame of the scene tree (see Drawable.h for the order): the
// world pass through Camera::Main(), then the screen pass. Roots of the
// active scene come before the persistent ones, so a UI root kept across
// scene loads draws above the scene.
#pragma once

namespace Engine {

class Canvas;

void RenderFrame(Canvas& canvas);

}  // namespace Engine
