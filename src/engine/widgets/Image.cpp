/*
 * Draws pictures with the inherited alpha and rotation applied to a copy of the style, so the
 * stored style stays as it was set. Image first works out a target rectangle from the picture's
 * natural size; RawImage takes its own rectangle as it is.
 */
#include "widgets/Image.h"

#include <algorithm>

#include "GameObject.h"

namespace Engine::UI {
namespace {

Color Tinted(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

}  // namespace

Rect Image::DrawRect(Canvas& canvas) const
{
    const RectFrame frame = RectTransform::FrameOf(gameObject());
    const Rect box = frame.ScreenRect();
    if (!nativeSize && !preserveAspect) return box;
    const Vec2 natural = canvas.PictureSize(picture);
    // A picture without a usable size fills the box, which also keeps the divisions below from
    // dividing by zero.
    if (natural.x <= 0 || natural.y <= 0) return box;
    Vec2 size{natural.x * frame.scale.x, natural.y * frame.scale.y};
    if (preserveAspect && !nativeSize) {
        // A 200x100 picture in a 100x100 box gets min(0.5, 1) = 0.5 and becomes 100x50; with a
        // centred pivot 25 stay free above and below. The box is already scaled, so the frame's
        // scale is not applied again.
        const float fit = std::min(box.w / natural.x, box.h / natural.y);
        size = natural * fit;
    }
    const auto* rect = gameObject()->GetComponent<RectTransform>();
    const Vec2 pivot = rect ? rect->layout.pivot : Vec2{0.5f, 0.5f};
    const Vec2 pivotAt{box.x + box.w * pivot.x, box.y + box.h * pivot.y};
    return {pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y, size.x, size.y};
}

void Image::Draw(Canvas& canvas)
{
    const float alpha = EffectiveAlpha();
    if (picture.empty() || alpha <= 0) return;
    ImageStyle drawn = style;
    drawn.tint = Tinted(color, alpha);
    drawn.rotation = style.rotation + TotalRotation();
    canvas.DrawPicture(picture, DrawRect(canvas), drawn);
}

void RawImage::Draw(Canvas& canvas)
{
    const float alpha = EffectiveAlpha();
    if (picture.empty() || alpha <= 0) return;
    ImageStyle drawn;
    drawn.tint = Tinted(color, alpha);
    drawn.rotation = TotalRotation();
    canvas.DrawPicture(picture, ScreenRect(), drawn);
}

}  // namespace Engine::UI
