// The rectangle of a screen object in design pixels (DesignSpace.h, y down):
// anchors in the parent's rectangle, a pivot, an anchored position and a
// size delta, in the way layout designers know them. The rectangle is
// computed from the parent's on demand, so moving or resizing a parent, or
// a new design size, moves its children with no bookkeeping; the object's
// local scale scales the rectangle (and its children) about the pivot.
//
// An object laid out in the whole screen anchors inside the safe area: its
// anchors' heights are fractions of the screen less the unsafe insets, so a
// bar anchored to the top sits below a notch and a column spread over the
// height stays clear of both edges. Only what stretches over the whole
// height (a background, a veil), or says it runs under the insets (a band
// behind the top bars), still covers them.
#pragma once

#include "Component.h"
#include "Vector.h"

namespace Engine::UI {

// A rectangle placed in the screen: screen = origin + local * scale, for
// local points in 0..size.
struct RectFrame {
    Vec2 origin;
    Vec2 scale{1, 1};
    Vec2 size;

    Rect ScreenRect() const { return {origin.x, origin.y, size.x * scale.x, size.y * scale.y}; }
    Vec2 ToScreen(Vec2 local) const { return {origin.x + local.x * scale.x, origin.y + local.y * scale.y}; }
    Vec2 ToLocal(Vec2 screen) const
    {
        return {scale.x != 0 ? (screen.x - origin.x) / scale.x : 0, scale.y != 0 ? (screen.y - origin.y) / scale.y : 0};
    }
};

// Anchors and pivot are fractions of the parent's and the own rectangle,
// (0, 0) the top left corner, (1, 1) the bottom right.
struct RectLayout {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;     // the pivot's offset from its anchor point
    Vec2 sizeDelta{100, 100};  // the size beyond the anchors' span
    // A background laid out in the whole screen: its anchors take the whole
    // height, under the unsafe insets too, like a full-height stretch.
    bool underInsets = false;
};

// The rectangle of a child laid out by `layout` inside a parent of `parentSize`,
// in the parent's coordinates (its top left at 0, 0).
Rect LayoutInParent(const RectLayout& layout, Vec2 parentSize);

class RectTransform : public Component {
public:
    RectLayout layout;

    Vec2 anchoredPosition() const { return layout.anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { layout.anchoredPosition = position; }
    void SetSizeDelta(Vec2 size) { layout.sizeDelta = size; }

    // Size of the own rectangle before any scale.
    Vec2 Size() const { return Frame().size; }
    RectFrame Frame() const;
    Rect ScreenRect() const { return Frame().ScreenRect(); }

    // The frame of an object: its own RectTransform's, or the nearest
    // laid-out ancestor's; the whole design space when there is none.
    static RectFrame FrameOf(const GameObject* object);
};

}  // namespace Engine::UI
