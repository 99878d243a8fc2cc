// The canvas world drawables draw on: it takes world units (y up; a Rect's
// {x, y} is its lower left corner, text is placed by its box's top left
// corner) and draws on the screen canvas through a camera. Picture sizes
// come back in world units, font sizes and corner radii are world units;
// a text layout it returns is measured in design pixels.
#pragma once

#include "render/Camera.h"
#include "render/Canvas.h"

namespace Engine {

class CameraCanvas final : public Canvas {
public:
    CameraCanvas(Canvas& screen, const Camera& camera) : _screen(screen), _camera(camera) {}

    Vec2 PictureSize(std::string_view picture) override;
    void DrawPicture(std::string_view picture, const Rect& dst, const ImageStyle& style) override;
    void FillRect(const Rect& dst, Color color, float cornerRadius = 0) override;
    void DrawComposite(const Composite& composite, const Rect& dst, bool flipX) override;
    std::shared_ptr<const TextLayout> LayoutText(std::string_view richText, const TextStyle& style, Vec2 box) override;
    void DrawText(const TextLayout& layout, Vec2 topLeft, float alpha) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;

private:
    Canvas& _screen;
    const Camera& _camera;
};

}  // namespace Engine
