// A screen drawable that clips its object's children to a rectangle: the
// rectangle mask of scroll views and progress bars. Widgets that compute
// their rectangle each frame override MaskRect.
#pragma once

#include "render/Canvas.h"
#include "render/Drawable.h"

namespace Engine {

class ClipMask : public Drawable {
public:
    Rect rect;  // design pixels

    virtual Rect MaskRect() const { return rect; }
    void Draw(Canvas& canvas) override { canvas.PushClip(MaskRect()); }
    void AfterChildren(Canvas& canvas) override { canvas.PopClip(); }
};

}  // namespace Engine
