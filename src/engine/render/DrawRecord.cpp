#include "render/DrawRecord.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "DesignSpace.h"
#include "render/TextLayout.h"

namespace Engine {
namespace {

// Linear filtering and rounding to whole pixels reach a little past a rectangle.
constexpr float EdgeMargin = 2;

Rect Union(const Rect& a, const Rect& b)
{
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

// A rectangle turned about its centre stays inside the circle through its corners.
Rect Turned(const Rect& r, float degrees)
{
    if (degrees == 0) return r;
    const float radius = std::sqrt(r.w * r.w + r.h * r.h) / 2;
    return {r.x + r.w / 2 - radius, r.y + r.h / 2 - radius, 2 * radius, 2 * radius};
}

bool Inside(const Rect& inner, const Rect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool SameCall(const DrawList& a, std::size_t i, const DrawList& b)
{
    const std::size_t aStart = i == 0 ? 0 : a.calls[i - 1].end, bStart = i == 0 ? 0 : b.calls[i - 1].end;
    const std::size_t length = a.calls[i].end - aStart;
    return length == b.calls[i].end - bStart &&
           std::memcmp(a.bytes.data() + aStart, b.bytes.data() + bStart, length) == 0;
}

}  // namespace

Rect ChangedArea(const DrawList& before, const DrawList& now)
{
    const Rect design{0, 0, DesignSpace::Size().x, DesignSpace::Size().y};
    if (before.calls.size() != now.calls.size()) return design;
    Rect changed;
    for (std::size_t i = 0; i < now.calls.size(); ++i) {
        // What changes under a cover in both frames never shows.
        if (before.calls[i].hidden && now.calls[i].hidden) continue;
        if (!SameCall(before, i, now)) changed = Union(changed, Union(before.calls[i].bounds, now.calls[i].bounds));
    }
    if (changed.w <= 0 || changed.h <= 0) return {};
    changed = {changed.x - EdgeMargin, changed.y - EdgeMargin, changed.w + 2 * EdgeMargin, changed.h + 2 * EdgeMargin};
    return Intersect(changed, design);
}

void DrawRecord::EndCall(const Rect& bounds, const Rect& cover, bool clip)
{
    Rect covered = cover;
    if (covered.w > 0 && covered.h > 0 && !_clips.empty()) covered = Intersect(covered, _clips.back());
    _list.calls.push_back({_list.bytes.size(), bounds, covered, clip, false});
}

void DrawRecord::FindHidden()
{
    // From the front: a call is hidden when a call drawn after it covers it.
    // A frame has few covers (full-screen panels, popup panels).
    std::vector<Rect> covers;
    for (auto call = _list.calls.rbegin(); call != _list.calls.rend(); ++call) {
        call->hidden =
            !call->clip && call->bounds.w > 0 && call->bounds.h > 0 &&
            std::any_of(covers.begin(), covers.end(), [&](const Rect& c) { return Inside(call->bounds, c); });
        if (!call->hidden && call->cover.w > 0 && call->cover.h > 0) covers.push_back(call->cover);
    }
}

template <typename T>
void DrawRecord::Put(const T& value)
{
    // Only types made of floats, ints, bools and enums without padding, so
    // equal values give equal bytes.
    static_assert(std::has_unique_object_representations_v<T> || std::is_floating_point_v<T> ||
                  std::is_same_v<T, Vec2> || std::is_same_v<T, Rect> || std::is_same_v<T, Color>);
    std::vector<std::byte>& bytes = _list.bytes;
    const std::size_t at = bytes.size();
    bytes.resize(at + sizeof(T));
    std::memcpy(bytes.data() + at, &value, sizeof(T));
}

void DrawRecord::Put(std::string_view text)
{
    Put(text.size());
    std::vector<std::byte>& bytes = _list.bytes;
    const std::size_t at = bytes.size();
    bytes.resize(at + text.size());
    std::memcpy(bytes.data() + at, text.data(), text.size());
}

void DrawRecord::DrawPicture(std::string_view picture, const Rect& dst, const ImageStyle& style)
{
    Put(Op::Picture);
    Put(picture);
    Put(dst);
    Put(style.tint);
    for (float v :
         {style.borderLeft, style.borderTop, style.borderRight, style.borderBottom, style.fillAmount, style.rotation}) {
        Put(v);
    }
    Put(style.fill);
    Put(style.flipX);
    Put(style.flipY);
    EndCall(Turned(dst, style.rotation), _real.OpaqueCover(picture, dst, style));
}

void DrawRecord::DrawComposite(const Composite& composite, const Rect& dst, bool flipX)
{
    // The key stands for the parts, which are drawn only when it is new.
    Put(Op::Composite);
    Put(composite.key);
    Put(dst);
    Put(flipX);
    EndCall(dst);
}

void DrawRecord::FillRect(const Rect& dst, Color color, float cornerRadius)
{
    Put(Op::Fill);
    Put(dst);
    Put(color);
    Put(cornerRadius);
    // Rounded corners leave their squares uncovered; edges round to whole pixels.
    const float inset = std::max(cornerRadius, 0.f) + 1;
    const bool opaque = color.a >= 1 && dst.w > 2 * inset && dst.h > 2 * inset;
    EndCall(dst, opaque ? Rect{dst.x + inset, dst.y + inset, dst.w - 2 * inset, dst.h - 2 * inset} : Rect{});
}

void DrawRecord::DrawText(const TextLayout& layout, Vec2 topLeft, float alpha)
{
    Put(Op::Text);
    Put(topLeft);
    Put(alpha);
    Put(layout.style.outlineColor);
    Put(layout.style.outlineWidth);
    Put(layout.runs.size());
    Rect bounds;
    float fontSize = 0;
    for (const TextRun& run : layout.runs) {
        Put(std::string_view(run.text));
        Put(run.box);
        Put(run.fontSize);
        Put(run.color);
        Put(run.bold);
        Put(run.underline);
        bounds = Union(bounds, run.box);
        fontSize = std::max(fontSize, run.fontSize);
    }
    Put(layout.sprites.size());
    for (const InlineSprite& sprite : layout.sprites) {
        Put(sprite.index);
        Put(sprite.box);
        bounds = Union(bounds, sprite.box);
    }
    // Glyphs may overhang their line box, outlines and underlines more so.
    const float pad = std::max(layout.style.outlineWidth, 0.f) + fontSize / 4;
    EndCall({topLeft.x + bounds.x - pad, topLeft.y + bounds.y - pad, bounds.w + 2 * pad, bounds.h + 2 * pad});
}

void DrawRecord::PushClip(const Rect& rect)
{
    Put(Op::PushClip);
    Put(rect);
    EndCall(rect, {}, true);
    _clips.push_back(_clips.empty() ? rect : Intersect(_clips.back(), rect));
}

void DrawRecord::PopClip()
{
    Put(Op::PopClip);
    EndCall({}, {}, true);
    if (!_clips.empty()) _clips.pop_back();
}

}  // namespace Engine
