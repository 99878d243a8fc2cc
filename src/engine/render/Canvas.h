// What drawing code sees of the renderer: pictures by resource name, filled
// rectangles, laid-out rich text and clipping, all in design pixels
// (DesignSpace.h, origin top left). The SDL renderer, the offscreen screenshot
// renderer and the null renderer of tests implement it.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "Vector.h"

namespace Engine {

struct TextLayout;  // defined in engine/render/TextLayout.h

struct ImageStyle {
    Color tint;
    // Nine-slice borders in picture pixels; all zero stretches the picture.
    // A sliced picture ignores fill, rotation and flips.
    float borderLeft = 0, borderTop = 0, borderRight = 0, borderBottom = 0;
    enum class Fill { None, Horizontal, Vertical, Radial360 };
    Fill fill = Fill::None;
    // 0..1, for Fill other than None. Horizontal grows from the left,
    // Vertical from the bottom, Radial360 clockwise from twelve o'clock.
    float fillAmount = 1;
    float rotation = 0;  // degrees, counter-clockwise about the rectangle's centre
    bool flipX = false;
    bool flipY = false;

    constexpr bool operator==(const ImageStyle&) const = default;
};

struct TextStyle {
    enum class Align { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };
    float fontSize = 28;
    Color color;
    bool bold = false;
    Align align = Align::Left;
    VAlign valign = VAlign::Middle;
    bool wrap = true;
    float lineSpacing = 1.0f;
    Color outlineColor{0, 0, 0, 0};  // alpha 0: no outline
    float outlineWidth = 0;
    // The folder of the <sprite=N> pictures ("<folder>/N"); empty: the
    // shared inline icon sheet. A screen whose icon numbers mean its own
    // prizes names its own.
    std::string spriteSheet;

    bool operator==(const TextStyle&) const = default;
};

// The intersection of two rectangles; empty (w or h 0) when they are apart.
constexpr Rect Intersect(const Rect& a, const Rect& b)
{
    const float x0 = a.x > b.x ? a.x : b.x, y0 = a.y > b.y ? a.y : b.y;
    const float x1 = a.x + a.w < b.x + b.w ? a.x + a.w : b.x + b.w;
    const float y1 = a.y + a.h < b.y + b.h ? a.y + a.h : b.y + b.h;
    return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
}

// One picture of a composite, placed in the composite's box: box units,
// origin at its top left, y down; rotation counter-clockwise as seen.
struct CompositePart {
    std::string_view picture;
    Rect dst;
    ImageStyle style;
};

// Pictures drawn together as one (a rig in one pose). A canvas may draw
// them once into a picture of their own and copy that afterwards, so
// `key` must tell apart every two sets of parts that differ.
struct Composite {
    std::string_view key;
    Vec2 size;  // the box, in box units
    std::span<const CompositePart> parts;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // A picture's natural size in design pixels; {0, 0} when it is missing.
    // `picture` is a resource path without extension, or an atlas frame
    // written "atlas/cat/body_cat01".
    virtual Vec2 PictureSize(std::string_view picture) = 0;
    virtual void DrawPicture(std::string_view picture, const Rect& dst, const ImageStyle& style) = 0;
    virtual void FillRect(const Rect& dst, Color color, float cornerRadius = 0) = 0;
    // The part of `dst` that drawing the picture there paints fully opaque,
    // hiding whatever is under it; empty when none, or not known.
    virtual Rect OpaqueCover(std::string_view /*picture*/, const Rect& /*dst*/, const ImageStyle& /*style*/)
    {
        return {};
    }
    // Whether drawing the picture there resamples its pixels (scaled or
    // turned), so that drawing only a part of the screen must not cut it:
    // cut, its pixels inside would not meet the ones around. True when not
    // known; a composite, when the canvas does not copy it whole.
    virtual bool Resamples(std::string_view /*picture*/, const Rect& /*dst*/, const ImageStyle& /*style*/)
    {
        return false;
    }
    virtual bool ResamplesComposites() { return false; }
    // How the canvas will draw the picture there beyond what its arguments
    // say (which raster, which sampling), as a number: a record of the
    // frame keeps it, so a change of that alone draws the call again.
    virtual unsigned DrawnAs(std::string_view /*picture*/, const Rect& /*dst*/, const ImageStyle& /*style*/)
    {
        return 0;
    }
    // The part of `dst` a composite draws on (a canvas that keeps it as a
    // picture knows where its pixels end); `dst` when not known.
    virtual Rect CompositeBounds(const Composite& /*composite*/, const Rect& dst, bool /*flipX*/) { return dst; }

    // Draws the composite's box stretched over `dst`, mirrored left to right
    // when `flipX`. This one draws each part in turn, in a canvas whose y
    // goes down.
    virtual void DrawComposite(const Composite& composite, const Rect& dst, bool flipX)
    {
        if (composite.size.x <= 0 || composite.size.y <= 0) return;
        const float sx = dst.w / composite.size.x, sy = dst.h / composite.size.y;
        for (const CompositePart& part : composite.parts) {
            Rect at{dst.x + part.dst.x * sx, dst.y + part.dst.y * sy, part.dst.w * sx, part.dst.h * sy};
            ImageStyle style = part.style;
            if (flipX) {
                at.x = dst.x + dst.w - (at.x - dst.x) - at.w;
                style.flipX = !style.flipX;
                style.rotation = -style.rotation;
            }
            DrawPicture(part.picture, at, style);
        }
    }

    // Lays out rich text inside a box of the given size; layouts are cached
    // by (text, style, box), so an unchanged label costs no re-rasterisation.
    // The markup and the layout's coordinates are described in TextLayout.h.
    virtual std::shared_ptr<const TextLayout> LayoutText(std::string_view richText, const TextStyle& style,
                                                         Vec2 box) = 0;
    // `topLeft` is the top left of the box the layout was made for.
    virtual void DrawText(const TextLayout& layout, Vec2 topLeft, float alpha) = 0;
    // The canvas whose layouts this one hands out: itself, or the one a
    // recording or filtering canvas passes them on from. A label keeps its
    // layout while the source stays, through every walk of a frame.
    virtual const Canvas* LayoutSource() const { return this; }

    // Clips drawing to the intersection of the pushed rectangles.
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;
};

}  // namespace Engine
