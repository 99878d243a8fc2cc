/*
 * Scales a block by the room between its top edge and the bottom of its parent, and leaves it
 * alone when it has no height to divide by.
 */
#include "widgets/ShrinkToFit.h"

#include <algorithm>

#include "DesignSpace.h"
#include "GameObject.h"
#include "widgets/RectTransform.h"

namespace Engine::UI {

void ShrinkToFit::Fit()
{
    const auto* rect = gameObject()->GetComponent<RectTransform>();
    if (!rect) return;
    const RectFrame parent = RectTransform::FrameOf(gameObject()->Parent());
    float bandBottom = parent.size.y;
    const bool wholeScreen =
        parent.origin == Vec2{} && parent.scale == Vec2{1, 1} && parent.size == DesignSpace::Size();
    if (wholeScreen) bandBottom -= DesignSpace::SafeInsets().bottom;
    // The top stays where it is at any scale: the pivot is on it.
    const RectFrame own = rect->Frame();
    const float topInParent = parent.ToLocal(own.origin).y;
    const float room = bandBottom - bottom - topInParent;
    if (own.size.y <= 0) return;
    // With 900 of room, a 1000 tall block gets 0.9; one 1500 tall would need 0.6 and is held at
    // the default minimum of 0.8.
    const float scale = std::clamp(room / own.size.y, minScale, 1.f);
    gameObject()->localScale = {scale, scale};
}

}  // namespace Engine::UI
