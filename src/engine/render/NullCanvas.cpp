/*
 * Turns drawing calls into a list of entries that tests can inspect without any pixels. Pictures,
 * fills and texts all go through Record, which reads the clip in force from the top of the clip
 * stack. Layouts come from a cache and are measured with the simple metrics here, which ask the
 * canvas back for the sizes of inline sprites.
 */
#include "render/NullCanvas.h"

#include <algorithm>

#include "DesignSpace.h"
#include "render/TextLayout.h"
#include "render/Utf8.h"

namespace Engine {

float NullCanvas::Metrics::Advance(char32_t c, std::string_view, float fontSize, bool)
{
    return Utf8::IsWide(c) ? fontSize : fontSize * 0.5f;
}

float NullCanvas::Metrics::SpriteWidth(std::string_view picture, float fontSize)
{
    const Vec2 size = _canvas.PictureSize(picture);
    // Scales the picture to the font size in height and keeps its aspect: 60 by 30 at size 20 is
    // 40 wide. A picture without a size counts as square, which also avoids dividing by zero.
    return size.y > 0 ? fontSize * size.x / size.y : fontSize;
}

Vec2 NullCanvas::PictureSize(std::string_view picture)
{
    const auto it = _pictureSizes.find(picture);
    return it == _pictureSizes.end() ? Vec2{} : it->second;
}

void NullCanvas::Record(DrawCall::Kind kind, std::string what, const Rect& rect, const ImageStyle& image, Color color)
{
    const Rect clip = _clips.empty() ? Rect{0, 0, DesignSpace::Size().x, DesignSpace::Size().y} : _clips.back();
    const Rect visible = Intersect(clip, rect);
    // The call is kept even when nothing of it shows; a visible part without width or height is
    // enough to mark it.
    _calls.push_back({kind, std::move(what), rect, clip, visible.w <= 0 || visible.h <= 0, image, color});
}

Rect NullCanvas::OpaqueCover(std::string_view picture, const Rect& dst, const ImageStyle& style)
{
    // A tint below full alpha, a rotation or a fill mode may leave part of the rectangle
    // uncovered, so the answer is then an empty cover.
    const bool square = style.tint.a >= 1 && style.rotation == 0 && style.fill == ImageStyle::Fill::None;
    return square && _opaque.contains(picture) ? dst : Rect{};
}

void NullCanvas::DrawPicture(std::string_view picture, const Rect& dst, const ImageStyle& style)
{
    Record(DrawCall::Kind::Picture, std::string(picture), dst, style, style.tint);
}

void NullCanvas::FillRect(const Rect& dst, Color color, float) { Record(DrawCall::Kind::Rect, "rect", dst, {}, color); }

std::shared_ptr<const TextLayout> NullCanvas::LayoutText(std::string_view richText, const TextStyle& style, Vec2 box)
{
    return _layouts.Get(richText, style, box, _metrics);
}

void NullCanvas::DrawText(const TextLayout& layout, Vec2 topLeft, float alpha)
{
    std::string text;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    auto extend = [&](const Rect& box) {
        // The first box sets the bounds outright. Starting from the zeros would stretch them to
        // the layout's origin: a lone box from 30 to 50 would come out as 0 to 50.
        x0 = any ? std::min(x0, box.x) : box.x;
        y0 = any ? std::min(y0, box.y) : box.y;
        x1 = any ? std::max(x1, box.x + box.w) : box.x + box.w;
        y1 = any ? std::max(y1, box.y + box.h) : box.y + box.h;
        any = true;
    };
    for (const TextRun& run : layout.runs) {
        text += run.text;
        extend(run.box);
    }
    for (const InlineSprite& sprite : layout.sprites) extend(sprite.box);
    Record(DrawCall::Kind::Text, std::move(text), {topLeft.x + x0, topLeft.y + y0, x1 - x0, y1 - y0}, {},
           {layout.style.color.r, layout.style.color.g, layout.style.color.b, layout.style.color.a * alpha});
    // Inline sprites are pictures, as the real canvases draw them.
    for (const InlineSprite& sprite : layout.sprites) {
        ImageStyle style;
        // Only the alpha is handed on; the text's colour does not tint its sprites.
        style.tint.a = alpha;
        const Rect& b = sprite.box;
        DrawPicture(InlineSpritePicture(layout.style, sprite.index), {topLeft.x + b.x, topLeft.y + b.y, b.w, b.h},
                    style);
    }
}

void NullCanvas::PushClip(const Rect& rect)
{
    // Storing the intersection means a nested clip cannot widen its parent, and Record needs only
    // the top entry.
    _clips.push_back(_clips.empty() ? rect : Intersect(_clips.back(), rect));
}

void NullCanvas::PopClip()
{
    // A pop without a push is ignored, as pop_back on an empty vector is undefined.
    if (!_clips.empty()) _clips.pop_back();
}

std::vector<std::string> NullCanvas::Order() const
{
    std::vector<std::string> names;
    for (const DrawCall& call : _calls) names.push_back(call.what);
    return names;
}

}  // namespace Engine
