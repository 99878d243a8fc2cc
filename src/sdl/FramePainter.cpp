#include "FramePainter.h"

#include "DesignSpace.h"
#include "SdlCanvas.h"
#include "render/FrameRenderer.h"

namespace Engine::Sdl {

FramePainter::FramePainter(SdlCanvas& canvas) : _canvas(canvas), _record(canvas) {}

bool FramePainter::Paint(const Rect& viewport, bool whole)
{
    // Recorded first: when the frame would draw exactly what is on screen,
    // rasterising it again would only burn CPU.
    _record.Clear();
    RenderFrame(_record);
    _record.FindHidden();
    if (!whole && _record.List() == _onScreen) return false;
    const Rect design{0, 0, DesignSpace::Size().x, DesignSpace::Size().y};
    std::vector<Rect> areas = whole ? std::vector<Rect>{design} : ChangedAreas(_onScreen, _record.List());
    _onScreen = _record.List();
    // Only what an opaque panel covers changed: nothing on screen did.
    if (areas.empty()) return false;
    _canvas.SetViewport(viewport);
    // A part's edge must not cut a resampled picture; grown parts may meet
    // and are merged. A few rounds settle it, or the frame is drawn whole.
    for (int round = 0; areas.size() != 1 || areas.front() != design; ++round) {
        std::vector<Rect> grown = MergeAreas(_canvas.GrowOverResampled(areas));
        if (grown == areas) break;
        areas = round < 3 ? std::move(grown) : std::vector<Rect>{design};
    }
    if (areas.size() == 1 && areas.front() == design) {
        _canvas.Clear(BackgroundColor);
    } else {
        for (const Rect& area : areas) _canvas.ClearArea(area, BackgroundColor);
    }
    _areas = areas;
    _canvas.BeginFrame(std::move(areas));
    // What an opaque panel covers is not drawn under it.
    SkipHidden shown(_canvas, _onScreen);
    RenderFrame(shown);
    return true;
}

}  // namespace Engine::Sdl
