#include "render/CameraCanvas.h"

namespace Engine {

Vec2 CameraCanvas::PictureSize(std::string_view picture)
{
    return _screen.PictureSize(picture) / _camera.PixelsPerUnit();
}

void CameraCanvas::DrawPicture(std::string_view picture, const Rect& dst, const ImageStyle& style)
{
    // The style passes unconverted, since its nine-slice borders are in picture pixels.
    _screen.DrawPicture(picture, _camera.WorldToScreen(dst), style);
}

void CameraCanvas::DrawComposite(const Composite& composite, const Rect& dst, bool flipX)
{
    // The box is laid out y down whatever the canvas: only its place turns.
    _screen.DrawComposite(composite, _camera.WorldToScreen(dst), flipX);
}

void CameraCanvas::FillRect(const Rect& dst, Color color, float cornerRadius)
{
    _screen.FillRect(_camera.WorldToScreen(dst), color, cornerRadius * _camera.PixelsPerUnit());
}

std::shared_ptr<const TextLayout> CameraCanvas::LayoutText(std::string_view richText, const TextStyle& style, Vec2 box)
{
    // Laid out in pixels, so the layout draws unchanged on the screen canvas.
    const float ppu = _camera.PixelsPerUnit();
    TextStyle scaled = style;
    // At 100 pixels per unit, a font size of 0.28 becomes 28; the box must scale alike or lines
    // would wrap elsewhere.
    scaled.fontSize *= ppu;
    scaled.outlineWidth *= ppu;
    return _screen.LayoutText(richText, scaled, box * ppu);
}

void CameraCanvas::DrawText(const TextLayout& layout, Vec2 topLeft, float alpha)
{
    // Only the corner is converted, because the layout is already in pixels.
    _screen.DrawText(layout, _camera.WorldToScreen(topLeft), alpha);
}

void CameraCanvas::PushClip(const Rect& rect) { _screen.PushClip(_camera.WorldToScreen(rect)); }

void CameraCanvas::PopClip() { _screen.PopClip(); }

}  // namespace Engine
