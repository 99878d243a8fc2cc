// Draws the scene tree's frames on an SdlCanvas as the window shows them:
// each frame is recorded first, what an opaque panel covers is not drawn,
// and on a target whose pixels stay between frames (the software renderer's
// window, a surface) only the parts that changed are drawn again. The
// frame's lower calls that stay the same for a while (the room, the rug)
// are drawn once into the canvas's layer and copied from it after. The
// window and the benchmarks paint through it, so both measure one thing.
#pragma once

#include <cstddef>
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
    // How many of the frame's first calls come from the layer (0: none).
    std::size_t LayeredCalls() const { return _base.calls; }

private:
    // Keeps the layer in step with the frame just recorded: dropped when its
    // calls changed, drawn again once a longer run of first calls has stayed
    // the same for a while.
    void KeepBase();

    SdlCanvas& _canvas;
    DrawRecord _record;
    DrawList _onScreen;  // the record of the frame painted last
    std::vector<Rect> _areas;
    struct Base {
        DrawList list;          // a record whose first `calls` are in the layer
        std::size_t calls = 0;  // 0: the layer holds nothing of use
        int version = 0;        // the canvas's LayerVersion when drawn
    } _base;
    std::size_t _steadyCalls = 0;  // first calls the same as in the frame before...
    int _steadyFrames = 0;         // ...for this many frames
};

}  // namespace Engine::Sdl
