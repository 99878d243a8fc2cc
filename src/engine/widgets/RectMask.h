// Clips the object's children to its rectangle (scroll views, bars, cards).
#pragma once

#include "render/ClipMask.h"
#include "widgets/RectTransform.h"

namespace Engine::UI {

class RectMask : public ClipMask {
public:
    Rect MaskRect() const override { return RectTransform::FrameOf(gameObject()).ScreenRect(); }
};

}  // namespace Engine::UI
