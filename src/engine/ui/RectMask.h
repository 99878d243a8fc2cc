// Clips the object's children to its rectangle (scroll views, bars, cards).
#pragma once

#include "engine/render/ClipMask.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

class RectMask : public ClipMask {
public:
    Rect MaskRect() const override { return RectTransform::FrameOf(gameObject()).ScreenRect(); }
};

}  // namespace Engine::UI
