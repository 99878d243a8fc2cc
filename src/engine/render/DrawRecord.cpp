#include "render/DrawRecord.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "DesignSpace.h"
#include "render/TextLayout.h"

namespace Engine {
namespace {

// Linear filtering and rounding to whole pixels reach a little past a rectangle.
constexpr float EdgeMargin = 2;

Rect Union(const Rect& a, const Rect& b)
{
    // An empty rectangle adds nothing, so a sum can start from a default Rect without being
    // stretched to the origin.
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
    // A 30x40 rectangle has a half diagonal of 25, so it gets a 50x50 square about the same
    // centre, whatever the angle.
    return {r.x + r.w / 2 - radius, r.y + r.h / 2 - radius, 2 * radius, 2 * radius};
}

bool Inside(const Rect& inner, const Rect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// A call's bytes.
std::string_view Bytes(const DrawList& list, std::size_t i)
{
    const std::size_t start = i == 0 ? 0 : list.calls[i - 1].end;
    return {reinterpret_cast<const char*>(list.bytes.data()) + start, list.calls[i].end - start};
}

// What kind of call it is: its operation, and a picture's name. Calls of
// one kind in two frames are taken for the same thing drawn again.
std::string_view Kind(const DrawList& list, std::size_t i)
{
    const std::string_view bytes = Bytes(list, i);
    if (bytes.empty() || static_cast<DrawRecord::Op>(bytes.front()) != DrawRecord::Op::Picture) return bytes.substr(0, 1);
    // A picture: its operation, then its name's length and the name.
    std::size_t length = 0;
    if (bytes.size() < 1 + sizeof length) return bytes;
    std::memcpy(&length, bytes.data() + 1, sizeof length);
    return bytes.substr(0, 1 + sizeof length + length);
}

}  // namespace

std::vector<Rect> ChangedAreas(const DrawList& before, const DrawList& now)
{
    const Rect design{0, 0, DesignSpace::Size().x, DesignSpace::Size().y};
    std::vector<Rect> changed;
    const auto add = [&](const Rect& bounds) {
        if (bounds.w <= 0 || bounds.h <= 0) return;
        changed.push_back({bounds.x - EdgeMargin, bounds.y - EdgeMargin, bounds.w + 2 * EdgeMargin,
                           bounds.h + 2 * EdgeMargin});
    };
    // Calls pair up from the front and from the back while they are of one
    // kind; what lies between (a flight that started, a label that went)
    // was drawn in one frame only.
    const std::size_t oldCount = before.calls.size(), newCount = now.calls.size();
    std::size_t front = 0, back = 0;
    while (front < oldCount && front < newCount && Kind(before, front) == Kind(now, front)) ++front;
    while (back < oldCount - front && back < newCount - front &&
           Kind(before, oldCount - 1 - back) == Kind(now, newCount - 1 - back)) {
        ++back;
    }
    const auto pair = [&](std::size_t i, std::size_t j) {
        // What changes under a cover in both frames never shows.
        if (before.calls[i].hidden && now.calls[j].hidden) return;
        if (Bytes(before, i) != Bytes(now, j)) add(Union(before.calls[i].bounds, now.calls[j].bounds));
    };
    for (std::size_t i = 0; i < front; ++i) pair(i, i);
    for (std::size_t k = 0; k < back; ++k) pair(oldCount - 1 - k, newCount - 1 - k);
    for (const auto& [list, count] : {std::pair{&before, oldCount}, std::pair{&now, newCount}}) {
        for (std::size_t i = front; i < count - back; ++i) {
            const DrawList::Call& call = list->calls[i];
            // A clip that came or went changes what the calls after it show.
            if (call.clip) return {design};
            if (!call.hidden) add(call.bounds);
        }
    }
    return MergeAreas(std::move(changed));
}

std::size_t SamePrefix(const DrawList& before, const DrawList& now)
{
    std::size_t same = 0;
    int depth = 0;
    for (std::size_t i = 0; i < before.calls.size() && i < now.calls.size(); ++i) {
        if (Bytes(before, i) != Bytes(now, i)) break;
        const auto op = static_cast<DrawRecord::Op>(Bytes(now, i).front());
        if (op == DrawRecord::Op::PushClip) ++depth;
        if (op == DrawRecord::Op::PopClip) --depth;
        if (depth == 0) same = i + 1;
    }
    return same;
}

bool StartsWith(const DrawList& now, const DrawList& prefix, std::size_t count)
{
    if (count == 0) return true;
    if (count > now.calls.size() || count > prefix.calls.size()) return false;
    const std::size_t end = prefix.calls[count - 1].end;
    return now.calls[count - 1].end == end && std::memcmp(now.bytes.data(), prefix.bytes.data(), end) == 0;
}

std::vector<Rect> GrowOverResampled(std::vector<Rect> areas, const DrawList& list, std::size_t from)
{
    const Rect design{0, 0, DesignSpace::Size().x, DesignSpace::Size().y};
    for (int round = 0; round < 4; ++round) {
        bool grew = false;
        for (std::size_t i = from; i < list.calls.size(); ++i) {
            const DrawList::Call& call = list.calls[i];
            if (!call.resampled || call.hidden) continue;
            // What lies past the screen's edge is never drawn.
            const Rect shown = Intersect(call.bounds, design);
            for (Rect& area : areas) {
                const Rect inside = Intersect(shown, area);
                if (inside.w <= 0 || inside.h <= 0 || Inside(shown, area)) continue;
                area = Union(area, shown);
                grew = true;
            }
        }
        if (!grew) return areas;
        areas = MergeAreas(std::move(areas));
    }
    return {design};
}

std::vector<Rect> MergeAreas(std::vector<Rect> areas)
{
    // Each area drawn costs a walk over the frame's calls: a handful at most.
    constexpr std::size_t MaxAreas = 8;
    // Closer than this, two areas are drawn as one.
    constexpr float Near = 8;
    // Past this share of the screen, drawing it whole costs no more.
    constexpr float MostOfTheScreen = 0.6f;
    const Rect design{0, 0, DesignSpace::Size().x, DesignSpace::Size().y};
    const auto size = [](const Rect& r) { return r.w * r.h; };
    std::erase_if(areas, [&](Rect& a) {
        a = Intersect(a, design);
        return a.w <= 0 || a.h <= 0;
    });
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < areas.size() && !merged; ++i) {
            const Rect grown{areas[i].x - Near, areas[i].y - Near, areas[i].w + 2 * Near, areas[i].h + 2 * Near};
            for (std::size_t j = i + 1; j < areas.size() && !merged; ++j) {
                const Rect overlap = Intersect(grown, areas[j]);
                if (overlap.w <= 0 || overlap.h <= 0) continue;
                areas[i] = Union(areas[i], areas[j]);
                areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            }
        }
        if (merged || areas.size() <= MaxAreas) continue;
        // Too many apart: join the two whose union adds the least.
        std::size_t bestI = 0, bestJ = 1;
        float bestCost = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const float cost = size(Union(areas[i], areas[j])) - size(areas[i]) - size(areas[j]);
                if (cost < bestCost) bestCost = cost, bestI = i, bestJ = j;
            }
        }
        areas[bestI] = Union(areas[bestI], areas[bestJ]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestJ));
        merged = true;
    }
    float total = 0;
    for (const Rect& a : areas) total += size(a);
    if (total > MostOfTheScreen * size(design)) return {design};
    return areas;
}

void DrawRecord::EndCall(const Rect& bounds, const Rect& cover, bool clip, bool resampled)
{
    Rect covered = cover;
    if (covered.w > 0 && covered.h > 0 && !_clips.empty()) covered = Intersect(covered, _clips.back());
    _list.calls.push_back({_list.bytes.size(), bounds, covered, clip, false, resampled});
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

// Copies the value's raw bytes to the end of the buffer. Floats compare by bits, so 0 and -0 count
// as different, which costs a redraw but never hides a change.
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
    // The length goes first, so the bytes of a text cannot run into the field after it and match a
    // different call.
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
    Put(_real.DrawnAs(picture, dst, style));
    EndCall(Turned(dst, style.rotation), _real.OpaqueCover(picture, dst, style), false,
            _real.Resamples(picture, dst, style));
}

void DrawRecord::DrawComposite(const Composite& composite, const Rect& dst, bool flipX)
{
    // The key stands for the parts, which are drawn only when it is new.
    Put(Op::Composite);
    Put(composite.key);
    Put(dst);
    Put(flipX);
    EndCall(_real.CompositeBounds(composite, dst, flipX), {}, false, _real.ResamplesComposites());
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
        // The explicit view selects the text overload, which stores the characters themselves.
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
    // Run and sprite boxes are relative to the layout, so `topLeft` moves them into place. A
    // largest font size of 28 with an outline of 2 pads each side by 2 + 7 = 9 pixels.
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
