// Draws the scene tree's frames on an SdlCanvas as the window shows them:
// each frame is recorded first, what an opaque panel covers is not drawn,
// and on a target whose pixels stay between frames (the software renderer's
// window, a surface) only the parts that changed are drawn again. The
// window and the benchmarks paint through it, so both measure one thing.
#pragma once

#include <vector>

#include "Vector.h"
#include "render/DrawRecord.h"

namespace Engine::Sdl {

// Behind the frame, and in the bars beside a screen wider than the design.
inline constexpr Color BackgroundColor{40 / 255.f, 30 / 255.f, 28 / 255.f, 1};

class SdlCanvas;

class FramePainter {
public:
    explicit FramePainter(SdlCanvas& canvas);

    // Draws the frame into `viewport` (output pixels): all of it when
    // `whole` (the pixels there were lost, or never kept), else only what
    // differs from the frame painted last. False when nothing on screen
    // changed, so nothing was drawn and there is nothing to present.
    bool Paint(const Rect& viewport, bool whole);
    // The design-space parts the last painted frame drew, apart from each other.
    const std::vector<Rect>& DrawnAreas() const { return _areas; }

private:
    SdlCanvas& _canvas;
    DrawRecord _record;
    DrawList _onScreen;  // the record of the frame painted last
    std::vector<Rect> _areas;
};

}  // namespace Engine::Sdl
