/*
 * Computes rectangles from layouts, from the root down. Frame asks FrameOf for the parent's frame,
 * which calls Frame on the nearest laid-out ancestor, until the design space ends the recursion.
 * Nothing is cached, so a call costs a walk up the tree.
 */
#include "widgets/RectTransform.h"

#include <algorithm>

#include "DesignSpace.h"
#include "GameObject.h"

namespace Engine::UI {

Rect LayoutInParent(const RectLayout& l, Vec2 parentSize)
{
    const Vec2 anchorLo{parentSize.x * l.anchorMin.x, parentSize.y * l.anchorMin.y};
    const Vec2 anchorHi{parentSize.x * l.anchorMax.x, parentSize.y * l.anchorMax.y};
    // In a parent 400 wide, anchors 0 and 1 with a size delta of -20 give a width of 380; with
    // pivot 0.5 and no offset the pivot lies at 200 and the left edge at 10.
    const Vec2 size = (anchorHi - anchorLo) + l.sizeDelta;
    const Vec2 reference =
        anchorLo + Vec2{(anchorHi.x - anchorLo.x) * l.pivot.x, (anchorHi.y - anchorLo.y) * l.pivot.y};
    const Vec2 pivotAt = reference + l.anchoredPosition;
    return {pivotAt.x - size.x * l.pivot.x, pivotAt.y - size.y * l.pivot.y, size.x, size.y};
}

namespace {

// Judged by the frame's values, so children of a root stretched over the screen are also kept
// between the insets.
bool IsWholeScreen(const RectFrame& frame)
{
    return frame.origin == Vec2{} && frame.scale == Vec2{1, 1} && frame.size == DesignSpace::Size();
}

// The layout in the whole screen: stretched over its height or marked to run
// under the insets, the whole screen; otherwise the band between the insets.
Rect LayoutInScreen(const RectLayout& layout, Vec2 screen)
{
    const DesignSpace::Insets insets = DesignSpace::SafeInsets();
    const bool fullHeight = layout.anchorMin.y <= 0 && layout.anchorMax.y >= 1;
    if (fullHeight || layout.underInsets || insets == DesignSpace::Insets{}) return LayoutInParent(layout, screen);
    // With insets of 40 and 20 on a height of 800, the layout is done in a band of 740 and then
    // moved down by 40.
    Rect r = LayoutInParent(layout, {screen.x, std::max(screen.y - insets.top - insets.bottom, 0.f)});
    r.y += insets.top;
    return r;
}

}  // namespace

RectFrame RectTransform::Frame() const
{
    const GameObject* object = gameObject();
    const RectFrame parent = FrameOf(object ? object->Parent() : nullptr);
    const Rect local =
        IsWholeScreen(parent) ? LayoutInScreen(layout, parent.size) : LayoutInParent(layout, parent.size);
    const Vec2 s = object ? object->localScale : Vec2{1, 1};
    // The own scale acts about the pivot, in the parent's coordinates.
    const Vec2 pivotAt{local.x + local.w * layout.pivot.x, local.y + local.h * layout.pivot.y};
    // The pivot point stays put: 100 wide at 0 with pivot 0.5 and scale 2 starts at -50 and ends
    // at 150. The size is stored unscaled, since the frame carries the scale separately.
    const Vec2 originInParent{pivotAt.x - local.w * layout.pivot.x * s.x, pivotAt.y - local.h * layout.pivot.y * s.y};
    RectFrame frame;
    frame.origin = parent.ToScreen(originInParent);
    frame.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    frame.size = {local.w, local.h};
    return frame;
}

RectFrame RectTransform::FrameOf(const GameObject* object)
{
    for (; object; object = object->Parent()) {
        if (const auto* rect = object->GetComponent<RectTransform>()) return rect->Frame();
    }
    return RectFrame{{0, 0}, {1, 1}, DesignSpace::Size()};
}

}  // namespace Engine::UI
