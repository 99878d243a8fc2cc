#include "widgets/Text.h"

#include "GameObject.h"
#include "render/NullCanvas.h"
#include "widgets/TextScale.h"

namespace Engine::UI {
namespace {

// Measures labels that have not met a renderer yet (tests, headless runs).
Canvas& MeasuringCanvas()
{
    static NullCanvas canvas;
    return canvas;
}

}  // namespace

Text::LayoutKey Text::KeyFor(const RectFrame& frame, const Canvas* canvas) const
{
    // A scaled label (a pressed button) lays out at its drawn size.
    TextStyle scaled = style;
    scaled.fontSize *= frame.scale.y;
    scaled.outlineWidth *= frame.scale.y;
    const Rect box = frame.ScreenRect();
    return {text(), scaled, {box.w, box.h}, canvas, TextScale::Factor()};
}

std::shared_ptr<const TextLayout> Text::LayoutWith(Canvas& canvas, const RectFrame& frame) const
{
    LayoutKey key = KeyFor(frame, canvas.LayoutSource());
    if (_layout && key == _key) return _layout;
    _layout = TextScale::LayOut(canvas, key.text, key.style, key.box);
    _key = std::move(key);
    return _layout;
}

std::shared_ptr<const TextLayout> Text::Layout() const
{
    const RectFrame frame = RectTransform::FrameOf(gameObject());
    // The renderer's last layout serves while it still fits the label.
    if (_layout && KeyFor(frame, _key.canvas) == _key) return _layout;
    return LayoutWith(MeasuringCanvas(), frame);
}

const std::string* Text::LinkAt(Vec2 screenPoint) const
{
    const auto layout = Layout();
    const Rect box = RectTransform::FrameOf(gameObject()).ScreenRect();
    return layout->LinkAt({screenPoint.x - box.x, screenPoint.y - box.y});
}

void Text::Draw(Canvas& canvas)
{
    const float alpha = EffectiveAlpha();
    if (text().empty() || alpha <= 0) return;
    const RectFrame frame = RectTransform::FrameOf(gameObject());
    const auto layout = LayoutWith(canvas, frame);
    const Rect box = frame.ScreenRect();
    canvas.DrawText(*layout, {box.x, box.y}, alpha);
}

}  // namespace Engine::UI
