// The base of the screen widgets that draw: a tint colour, the alpha of the
// canvas groups above, and whether the widget catches the pointer (a
// raycast target blocks what lies behind it and makes the pointer count as
// over the UI).
#pragma once

#include <vector>

#include "render/Drawable.h"
#include "widgets/RectTransform.h"

namespace Engine::UI {

class Graphic : public Drawable {
public:
    Color color;
    bool raycastTarget = true;

    Graphic();
    ~Graphic() override;
    Graphic(const Graphic&) = delete;
    Graphic& operator=(const Graphic&) = delete;
    // Every graphic that exists, in no order: the pointer-over-UI test
    // looks through these instead of walking the whole tree.
    static const std::vector<Graphic*>& All();

    Rect ScreenRect() const { return RectTransform::FrameOf(gameObject()).ScreenRect(); }
    // The colour's alpha times every canvas group above.
    float EffectiveAlpha() const;
    // Whether the point hits this graphic for pointer presses.
    virtual bool Raycast(Vec2 screenPoint) const;
    // The sum of the rotations of the object and its parents, degrees.
    float TotalRotation() const;
};

}  // namespace Engine::UI
