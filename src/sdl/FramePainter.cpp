#include "FramePainter.h"

#include "DesignSpace.h"
#include "SdlCanvas.h"
#include "render/FrameRenderer.h"

namespace Engine::Sdl {
namespace {

// A run of first calls joins the layer after staying the same this long
// (a cat that stops for a moment is not worth drawing the layer again)...
constexpr int SteadyFrames = 30;
// ...and when it is more than one: a single call costs as much to draw as
// to copy.
constexpr std::size_t MinLayeredCalls = 2;

}  // namespace

FramePainter::FramePainter(SdlCanvas& canvas) : _canvas(canvas), _record(canvas) {}

void FramePainter::KeepBase()
{
    const DrawList& now = _record.List();
    if (_base.calls > 0 && (_base.version != _canvas.LayerVersion() || !StartsWith(now, _base.list, _base.calls)))
        _base.calls = 0;
    const std::size_t same = SamePrefix(_onScreen, now);
    _steadyFrames = same == _steadyCalls ? _steadyFrames + 1 : 0;
    _steadyCalls = same;
    if (_steadyFrames < SteadyFrames || _steadyCalls < MinLayeredCalls || _steadyCalls <= _base.calls) return;
    // Drawn whole, hidden calls too: a panel over the room may close while
    // the layer is kept.
    _base.calls = 0;
    if (!_canvas.BeginLayer()) return;
    _canvas.Clear(BackgroundColor);
    _canvas.BeginFrame();
    SkipHidden lower(_canvas, now, {.to = _steadyCalls, .hiddenToo = true});
    RenderFrame(lower);
    _canvas.EndLayer();
    _base = {now, _steadyCalls, _canvas.LayerVersion()};
}

bool FramePainter::Paint(const Rect& viewport, bool whole)
{
    // Recorded first (at this frame's scale, which tells what is covered
    // and what resampled): when the frame would draw exactly what is on
    // screen, rasterising it again would only burn CPU.
    _canvas.SetViewport(viewport);
    _record.Clear();
    RenderFrame(_record);
    _record.FindHidden();
    // Pictures drawn from stepped rasters are drawn again until they are
    // at rest and get their exact ones.
    std::vector<Rect> stepped = _canvas.TakeSteppedAreas();
    if (!whole && stepped.empty() && _record.List() == _onScreen) return false;
    KeepBase();
    const Rect design{0, 0, DesignSpace::Size().x, DesignSpace::Size().y};
    std::vector<Rect> areas = whole ? std::vector<Rect>{design} : ChangedAreas(_onScreen, _record.List());
    if (!whole && !stepped.empty()) {
        areas.insert(areas.end(), stepped.begin(), stepped.end());
        areas = MergeAreas(std::move(areas));
    }
    _onScreen = _record.List();
    // Only what an opaque panel covers changed: nothing on screen did.
    if (areas.empty()) return false;
    // A part's edge must not cut a resampled picture (what the layer holds
    // is copied, never resampled).
    areas = GrowOverResampled(std::move(areas), _record.List(), _base.calls);
    if (_base.calls > 0) {
        _canvas.CopyLayer(areas);
    } else if (areas.size() == 1 && areas.front() == design) {
        _canvas.Clear(BackgroundColor);
    } else {
        for (const Rect& area : areas) _canvas.ClearArea(area, BackgroundColor);
    }
    _areas = areas;
    _canvas.BeginFrame(std::move(areas));
    // What an opaque panel covers is not drawn under it; what the layer
    // holds is there already.
    SkipHidden shown(_canvas, _onScreen, {.from = _base.calls});
    RenderFrame(shown);
    return true;
}

}  // namespace Engine::Sdl
