/*
 * Draws pictures, text, rectangles and composites with an SDL renderer, taking positions in design
 * units and mapping them to output pixels by one scale and offset. A frame begins by naming the
 * parts of the screen to redraw; a draw call is then repeated for the parts its bounds touch, with
 * the renderer's clip set to each in turn. The current part, the clip stack and the renderer's own
 * clip have to agree, so code that moves the clip or the target must apply the clip again before
 * drawing goes on. On a software renderer, composites and stretched or large nine-slice panels are
 * drawn once into cached textures and copied afterwards. Draws look up pictures by name and ask
 * for a raster at the size it will have on the output.
 */
#include "SdlCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "DesignSpace.h"
#include "Scene.h"
#include "render/FrameRenderer.h"
#include "render/MotionQuality.h"
#include "render/TextLayout.h"

namespace Engine::Sdl {
namespace {

constexpr float Pi = 3.14159265358979f;

Rect DesignRect() { return {0, 0, DesignSpace::Size().x, DesignSpace::Size().y}; }

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }
SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// The modulation stays on the texture until it is set again, and one raster can serve many draws,
// so a draw must set its own tint, plain white included, rather than inherit the last one.
void Tint(SDL_Texture* texture, Color c)
{
    SDL_SetTextureColorMod(texture, ToByte(c.r), ToByte(c.g), ToByte(c.b));
    SDL_SetTextureAlphaMod(texture, ToByte(c.a));
}

// Opaque pixels drawn unfaded and unturned replace what is behind them, so
// they are copied instead of blended (a turned picture has see-through corners).
void Blend(const SdlPictures::Source& source, const ImageStyle& style)
{
    // The alpha is tested as the byte the renderer will get, not as a float, so a tint that rounds
    // to 255 is still copied.
    const bool copy = source.opaque && ToByte(style.tint.a) == 255 && style.rotation == 0;
    SDL_SetTextureBlendMode(source.texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// Source rectangles are whole texture pixels in SDL2.
SDL_Rect Whole(const SDL_FRect& r)
{
    // The edges are rounded and the size follows from them, so neighbouring rectangles keep a
    // common edge. From 0.4 with width 1.2 the edges are 0 and 2, a width of 2, where rounding the
    // width alone would give 1. A thin rectangle can come out zero wide.
    const int x = static_cast<int>(std::lround(r.x)), y = static_cast<int>(std::lround(r.y));
    return {x, y, static_cast<int>(std::lround(r.x + r.w)) - x, static_cast<int>(std::lround(r.y + r.h)) - y};
}

int Flips(const ImageStyle& style)
{
    return (style.flipX ? SDL_FLIP_HORIZONTAL : 0) | (style.flipY ? SDL_FLIP_VERTICAL : 0);
}

// A point of `dst` rotated counter-clockwise (on screen) about its centre.
SDL_FPoint Rotate(SDL_FPoint p, SDL_FPoint centre, float degrees)
{
    // The y axis points down, which is why the sine terms have these signs: at 90 degrees a point
    // one to the right of the centre lands one above it. SDL's own turned copies go clockwise, so
    // those calls pass the angle negated while this function takes it as it is.
    const float rad = degrees * Pi / 180, c = std::cos(rad), s = std::sin(rad);
    const float dx = p.x - centre.x, dy = p.y - centre.y;
    return {centre.x + dx * c + dy * s, centre.y - dx * s + dy * c};
}

// A rectangle turned about its centre stays inside the circle through its corners.
Rect TurnedBounds(const Rect& r)
{
    // The same square serves for any angle: a 30 by 40 rectangle has a radius of 25, so its bounds
    // are 50 by 50 about the same centre.
    const float radius = std::sqrt(r.w * r.w + r.h * r.h) / 2;
    return {r.x + r.w / 2 - radius, r.y + r.h / 2 - radius, 2 * radius, 2 * radius};
}

}  // namespace

// Returns null when the text side cannot be made, as nothing could be written without it.
std::unique_ptr<SdlCanvas> SdlCanvas::Create(SDL_Renderer* renderer, std::string& error)
{
    std::unique_ptr<SdlText> text = SdlText::Create(renderer, error);
    if (!text) return nullptr;
    // SDL reads this hint when a texture is created, so it is set before the canvas and its
    // picture cache exist.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Blending is the resting mode for plain fills: FillRectHere relies on it, and code that
    // switches it off has to switch it back on.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<SdlCanvas>(new SdlCanvas(renderer, std::move(text)));
}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, std::unique_ptr<SdlText> text)
    : _renderer(renderer), _text(std::move(text)), _pictures(renderer)
{
    // If the renderer cannot be queried it is taken as not software, which leaves layers and
    // composing off.
    SDL_RendererInfo info{};
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    _composing = _software;
    // Until the real viewport is known, one design unit is one pixel.
    SetViewport({0, 0, DesignSpace::Size().x, DesignSpace::Size().y});
    // The list of areas must not be empty, because Clip indexes it without a check.
    _areas = {DesignRect()};
}

// The scale comes from the width alone and serves both axes, so the viewport should have the
// design's proportions. The width has to be positive, since other methods divide by the scale. The
// renderer's clip is not touched here; it follows at the next ApplyClip.
void SdlCanvas::SetViewport(const Rect& outputPixels)
{
    _viewport = outputPixels;
    _scale = outputPixels.w / DesignSpace::Size().x;
    const int w = static_cast<int>(std::lround(outputPixels.w)), h = static_cast<int>(std::lround(outputPixels.h));
    _pictures.FitOutput(w, h);
    constexpr double basePixels = static_cast<double>(DesignSpace::BaseWidth) * DesignSpace::BaseHeight;
    // The composite budget grows with the output's pixel count but does not sink below the
    // default: twice the base width and height gives four times the bytes, half of each still
    // gives the default. Negative sizes count as zero.
    const double pixels = static_cast<double>(std::max(w, 0)) * std::max(h, 0);
    _composites.SetCapacity(
        static_cast<std::size_t>(static_cast<double>(DefaultCompositeBytes) * std::max(1.0, pixels / basePixels)));
}

void SdlCanvas::DropCaches()
{
    _pictures.DropTextures();
    _composites.Clear();
    _text->DropLabels();
    // The version moves on when the layer's pixels are lost, so that a number remembered from
    // before no longer matches.
    if (_layer) ++_layerVersion;
    _layer.reset();
}

// Points the renderer at a texture as large as the output, kept from frame to frame, and returns
// true if drawing now goes there. On true, EndLayer must follow. On false the target has not been
// changed, so drawing still goes where it went before.
bool SdlCanvas::BeginLayer()
{
    if (!_software) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(_renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    if (!_layer || w != _layerW || h != _layerH) {
        // Counted before the texture is made, so the old contents are known to be gone even if
        // making the new one fails.
        ++_layerVersion;
        // In the output's own format, so copying it back is a plain copy of
        // rows (a window's pixels have no alpha; a surface's are ARGB).
        SDL_Window* window = SDL_RenderGetWindow(_renderer);
        Uint32 format = window ? SDL_GetWindowPixelFormat(window) : static_cast<Uint32>(SDL_PIXELFORMAT_UNKNOWN);
        // A renderer that draws to a surface has no window to ask, so the format falls back to
        // ARGB.
        if (format == SDL_PIXELFORMAT_UNKNOWN) format = SDL_PIXELFORMAT_ARGB8888;
        _layer.reset(SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_TARGET, w, h));
        _layerW = w, _layerH = h;
        if (!_layer) {
            SDL_Log("[SdlCanvas] layer %dx%d not made: %s", w, h, SDL_GetError());
            return false;
        }
        // The layer replaces what is on the output instead of mixing with it.
        SDL_SetTextureBlendMode(_layer.get(), SDL_BLENDMODE_NONE);
    }
    return SDL_SetRenderTarget(_renderer, _layer.get()) == 0;
}

void SdlCanvas::EndLayer() { SDL_SetRenderTarget(_renderer, nullptr); }

// To be called after EndLayer, since a texture cannot be read while it is the render target. The
// clip is left off afterwards, so a draw that depends on it needs BeginFrame, PushClip or PopClip
// first.
void SdlCanvas::CopyLayer(const std::vector<Rect>& areas)
{
    if (!_layer) return;
    SDL_RenderSetClipRect(_renderer, nullptr);
    for (const Rect& area : areas) {
        // The same whole pixels as a clip of that area.
        const SDL_Rect px = WholePixels(area);
        // One rectangle serves as source and destination: the layer is as large as the output, so
        // a pixel goes back to its own place.
        if (px.w > 0 && px.h > 0) SDL_RenderCopy(_renderer, _layer.get(), &px, &px);
    }
}

void SdlCanvas::BeginFrame() { BeginFrame({DesignRect()}); }

// Areas are in design units and should not overlap, because a see-through draw would be blended
// twice where two of them share pixels. Areas and clips are both settled before ApplyClip, which
// reads them.
void SdlCanvas::BeginFrame(std::vector<Rect> areas)
{
    for (Rect& area : areas) area = Intersect(area, DesignRect());
    _areas = std::move(areas);
    // With nothing to redraw, one empty area stands in. It keeps the indexing in Clip valid and
    // makes the clip empty, so draws that test the clip show nothing.
    if (_areas.empty()) _areas.push_back({});
    _area = 0;
    const std::string& scene = SceneManager::ActiveScene().Name();
    _pictures.BeginFrame(scene != _scene);
    // Composites are kept from frame to frame within a scene and dropped when another one becomes
    // active, before its first draw.
    if (scene != _scene) _composites.Clear();
    _scene = scene;
    // A clip left pushed in the last frame does not leak into this one.
    _clips.clear();
    ApplyClip();
}

void SdlCanvas::Clear(Color color)
{
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    // SDL clears the whole target whatever the clip, so the letterbox round the viewport gets this
    // colour too.
    SDL_RenderClear(_renderer);
}

// Like CopyLayer, this leaves the renderer without a clip, so the clip has to be applied again
// before ordinary drawing.
void SdlCanvas::ClearArea(const Rect& area, Color color)
{
    // The same whole pixels as a clip of that area.
    const SDL_Rect px = WholePixels(area);
    if (px.w <= 0 || px.h <= 0) return;
    const SDL_Color c = ToSdl(color);
    SDL_RenderSetClipRect(_renderer, nullptr);
    // With blending off, a see-through colour replaces the old pixels instead of being laid over
    // them.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(_renderer, &px);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

SdlCanvas::Stats SdlCanvas::GetStats() const
{
    // The values are matched to the fields of Stats by position, so a new field must be added at
    // the same place in both.
    return {_text->Rasterisations(),
            _layouts.LayoutCount(),
            _pictures.GetStats().fileLoads,
            _pictures.GetStats().svgRasterisations,
            _pictures.TextureBytes(),
            _compositesMade,
            _composites.Cost()};
}

// With a scale of 1.5 and the viewport at x 100, a rectangle at 10 that is 20 wide lands at 115
// and is 30 wide. Results can be fractional; callers round them in the way their draw needs.
SDL_FRect SdlCanvas::ToPixels(const Rect& d) const
{
    return {_viewport.x + d.x * _scale, _viewport.y + d.y * _scale, d.w * _scale, d.h * _scale};
}

// Runs the draw once for each area its bounds touch. The bounds must take in all that the draw can
// reach, or a part goes without it, and the body must bear being run several times or not at all.
// Without the nesting test, a text icon over two areas could be drawn four times, and the inner
// loop would move _area under the outer one. With a single area the bounds are not tested here, so
// bodies check the clip themselves.
template <typename Body>
void SdlCanvas::InEachArea(const Rect& bounds, Body&& draw)
{
    // A draw inside another (a text's icons, a flat picture's rectangle)
    // is already in its part.
    if (_inArea || _areas.size() == 1) {
        draw();
        return;
    }
    _inArea = true;
    for (_area = 0; _area < _areas.size(); ++_area) {
        const Rect shared = Intersect(bounds, _areas[_area]);
        if (shared.w <= 0 || shared.h <= 0) continue;
        ApplyClip();
        draw();
    }
    _inArea = false;
    // Back to the first area with its clip applied, so that code which runs between draws finds
    // _area and the renderer in step.
    _area = 0;
    ApplyClip();
}

// Both edges are rounded, so areas that meet in design units meet on the same pixel, with no gap
// or overlap. At a scale of 1.5, areas 0 to 5 and 5 to 10 share the edge 7.5 and become pixels 0
// to 8 and 8 to 15.
SDL_Rect SdlCanvas::WholePixels(const Rect& design) const
{
    const SDL_FRect p = ToPixels(design);
    const int x0 = static_cast<int>(std::lround(p.x)), y0 = static_cast<int>(std::lround(p.y));
    const int x1 = static_cast<int>(std::lround(p.x + p.w)), y1 = static_cast<int>(std::lround(p.y + p.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

bool SdlCanvas::ClippedAway(const Rect& design) const
{
    // A clip can have some size in design units and still round to no pixels, which the
    // intersection below would not notice.
    if (_clipEmpty) return true;
    const Rect visible = Intersect(Clip(), design);
    return visible.w <= 0 || visible.h <= 0;
}

void SdlCanvas::PushClip(const Rect& rect)
{
    // An entry is already cut by those beneath it, so Clip needs to look at the top one alone. The
    // area is left out of the stack, so the same clips serve as InEachArea moves from area to
    // area.
    _clips.push_back(_clips.empty() ? rect : Intersect(_clips.back(), rect));
    ApplyClip();
}

void SdlCanvas::PopClip()
{
    // A pop without a push changes nothing.
    if (!_clips.empty()) _clips.pop_back();
    ApplyClip();
}

Rect SdlCanvas::Clip() const
{
    // The frame's part always clips, so nothing spills into the letterbox.
    return _clips.empty() ? _areas[_area] : Intersect(_areas[_area], _clips.back());
}

void SdlCanvas::ApplyClip()
{
    const SDL_Rect clip = WholePixels(Clip());
    // An empty clip shows nothing: drawing is skipped rather than left to
    // how each SDL renderer treats an empty rectangle.
    _clipEmpty = clip.w <= 0 || clip.h <= 0;
    // The renderer keeps its former clip in this case, so a draw that did not test _clipEmpty,
    // directly or through ClippedAway, would show up inside the old rectangle.
    if (_clipEmpty) return;
    SDL_RenderSetClipRect(_renderer, &clip);
}

Vec2 SdlCanvas::PictureSize(std::string_view picture)
{
    const SdlPictures::Picture* p = _pictures.Find(picture);
    // A picture that is not found has size zero, which SpriteWidth uses to tell that it is
    // missing.
    return p ? p->size : Vec2{};
}

float SdlCanvas::Metrics::SpriteWidth(std::string_view picture, float fontSize)
{
    const Vec2 size = _canvas.PictureSize(picture);
    // An icon is as tall as the font and keeps its proportions: a 64 by 32 picture at font size 20
    // is 40 wide. A missing picture takes up a square.
    return size.y > 0 ? fontSize * size.x / size.y : fontSize;
}

// Gives a part of the design that this draw surely covers with opaque pixels, or an empty
// rectangle when that cannot be told. The answer may be too small but must not be too large, so
// each doubt ends in an empty result. The tests have to follow DrawPictureHere and DrawSliced when
// those change.
Rect SdlCanvas::OpaqueCover(std::string_view name, const Rect& dst, const ImageStyle& style)
{
    // Only what DrawPicture copies square and whole at full strength.
    if (ToByte(style.tint.a) != 255 || style.rotation != 0 || style.fill != ImageStyle::Fill::None) return {};
    const SdlPictures::Picture* picture = _pictures.Find(name);
    if (!picture || dst.w <= 0 || dst.h <= 0) return {};
    // Edges land on whole output pixels, filtered: a pixel in from each.
    const float edge = 1 / _scale + 1;
    const auto inset = [&](float left, float top, float right, float bottom) {
        const Rect r{dst.x + left + edge, dst.y + top + edge, dst.w - left - right - 2 * edge,
                     dst.h - top - bottom - 2 * edge};
        return r.w > 0 && r.h > 0 ? r : Rect{};
    };
    // A picture of one colour has no soft edge of its own, so its alpha alone decides.
    if (picture->flat) return picture->flat->a >= 1 ? inset(0, 0, 0, 0) : Rect{};
    const SDL_FRect px = ToPixels(dst);
    const bool sliced = style.borderLeft > 0 || style.borderTop > 0 || style.borderRight > 0 || style.borderBottom > 0;
    // The raster DrawPicture or DrawSliced will use, if drawn before: a
    // picture's first frame covers nothing, and nothing is read for a
    // picture that ends up clipped away.
    const Vec2 rasterScale = sliced ? Vec2{_scale, _scale} : Vec2{px.w / picture->size.x, px.h / picture->size.y};
    const auto source = _pictures.Cached(*picture, rasterScale);
    // A negative inset means the raster has no opaque core to rely on.
    if (!source || source->opaqueInset < 0 || source->rect.w <= 0 || source->rect.h <= 0) return {};
    const auto opaque = static_cast<float>(source->opaqueInset);
    if (!sliced) {
        // The opaque core, scaled as the whole picture is.
        const float x = opaque * dst.w / source->rect.w, y = opaque * dst.h / source->rect.h;
        return inset(x, y, x, y);
    }
    // Sliced: what lies inside the borders comes from the raster's middle,
    // covered when that is inside the opaque core.
    const float toSrc = source->rect.w / picture->size.x;
    // The thinnest border decides. If it is at least as wide as the raster's soft rim, the
    // stretched middle takes its pixels from the opaque core; with 2 raster pixels to a unit, a
    // border of 10 covers a rim of up to 20.
    if (std::min({style.borderLeft, style.borderTop, style.borderRight, style.borderBottom}) * toSrc < opaque)
        return {};
    // The same shrinking as in SlicesOf, so that the borders left out here are those really drawn.
    // The two must be changed together.
    const float fitX = std::min(1.f, px.w / std::max((style.borderLeft + style.borderRight) * _scale, 1e-3f));
    const float fitY = std::min(1.f, px.h / std::max((style.borderTop + style.borderBottom) * _scale, 1e-3f));
    return inset(style.borderLeft * fitX, style.borderTop * fitY, style.borderRight * fitX, style.borderBottom * fitY);
}

// Returns 1 for a turned picture while such pictures are drawn in draft quality, and 0 otherwise,
// in step with the scale mode DrawPictureHere picks. It also tells the picture cache which raster
// is still in use, so calling it is not free of side effects.
unsigned SdlCanvas::DrawnAs(std::string_view name, const Rect& dst, const ImageStyle& style)
{
    // Asked of every call of a frame, drawn or not: the pictures on screen.
    const SdlPictures::Picture* picture = _pictures.Find(name);
    const bool sliced = style.borderLeft > 0 || style.borderTop > 0 || style.borderRight > 0 || style.borderBottom > 0;
    if (picture && !sliced && picture->size.x > 0 && picture->size.y > 0) {
        const SDL_FRect px = ToPixels(dst);
        // The scale must be worked out as DrawPictureHere does, or another raster than the one
        // drawn would be kept.
        _pictures.KeepShown(*picture, {px.w / picture->size.x, px.h / picture->size.y});
    }
    return style.rotation != 0 && TurnedPicturesInDraft() ? 1u : 0u;
}

// The list is emptied as it is handed over, so an area is reported once. A picture drawn in
// several parts of the screen can appear in it more than once.
std::vector<Rect> SdlCanvas::TakeSteppedAreas() { return std::exchange(_stepped, {}); }

// Foretells whether DrawPicture would have to resample, using what the caches hold and drawing
// nothing. When no raster is there yet, the answer is yes.
bool SdlCanvas::Resamples(std::string_view name, const Rect& dst, const ImageStyle& style)
{
    if (style.rotation != 0) return true;
    const SdlPictures::Picture* picture = _pictures.Find(name);
    if (!picture || dst.w <= 0 || dst.h <= 0) return false;
    if (picture->flat || style.fill == ImageStyle::Fill::Radial360) return false;  // a fill, or drawn as shapes
    const SDL_FRect px = ToPixels(dst);
    const bool sliced = style.borderLeft > 0 || style.borderTop > 0 || style.borderRight > 0 || style.borderBottom > 0;
    if (sliced) {
        // Copied when no slice is stretched, or when it has been composed.
        const auto source = _pictures.Cached(*picture, {_scale, _scale});
        if (!source) return true;
        const Slices slices = SlicesOf(*picture, source->rect, px, style);
        if (!slices.resampled) return false;
        // Without a key the panel will not be composed, so its stretched slices are resampled at
        // each draw.
        if (slices.key.empty()) return true;
        // _lookup is one scratch key shared by several methods, so its four fields are filled in
        // before each search. Here they must match what ComposeSlices stores.
        _lookup.key = slices.key;
        _lookup.w = static_cast<int>(slices.at.w), _lookup.h = static_cast<int>(slices.at.h), _lookup.flipX = false;
        return _composites.Get(_lookup) == nullptr;
    }
    // The raster DrawPicture will use, if drawn before; within a pixel of
    // its place it is put on whole pixels and copied.
    const auto source = _pictures.Cached(*picture, {px.w / picture->size.x, px.h / picture->size.y});
    // A raster 100 wide fits a place 100.6 wide and is copied; at 101 the difference reaches a
    // whole pixel and it is resampled.
    return !source || std::fabs(source->rect.w - px.w) >= 1 || std::fabs(source->rect.h - px.h) >= 1;
}

void SdlCanvas::DrawPicture(std::string_view name, const Rect& dst, const ImageStyle& style)
{
    if (style.tint.a <= 0 || dst.w <= 0 || dst.h <= 0) return;
    // A turned picture's corners reach outside dst, so the wider bounds are needed to find the
    // areas they fall in.
    InEachArea(style.rotation == 0 ? dst : TurnedBounds(dst), [&] { DrawPictureHere(name, dst, style); });
}

void SdlCanvas::DrawPictureHere(std::string_view name, const Rect& dst, const ImageStyle& style)
{
    // A turned picture is made again on every draw: one that lies outside
    // the part of the screen being drawn is not turned at all.
    if (_clipEmpty || ClippedAway(style.rotation == 0 ? dst : TurnedBounds(dst))) return;
    const SdlPictures::Picture* picture = _pictures.Find(name);
    if (!picture) return;
    // One colour needs no raster unless it is turned or cut to a wedge, which a plain rectangle
    // cannot show.
    if (picture->flat && style.rotation == 0 && style.fill != ImageStyle::Fill::Radial360) {
        DrawFlat(*picture->flat, dst, style);
        return;
    }
    const SDL_FRect px = ToPixels(dst);
    if (style.borderLeft > 0 || style.borderTop > 0 || style.borderRight > 0 || style.borderBottom > 0) {
        DrawSliced(*picture, px, style);
        return;
    }
    // The two axes have their own scale, so a picture stretched out of proportion is also
    // rasterised that way.
    const auto source = _pictures.Acquire(*picture, {px.w / picture->size.x, px.h / picture->size.y});
    if (!source) return;
    // Noted for TakeSteppedAreas, with the wider bounds when the picture is turned.
    if (source->stepped) _stepped.push_back(style.rotation == 0 ? dst : TurnedBounds(dst));
    SDL_FRect src = source->rect, out = px;
    // A fill cuts the source and the destination by the same share, so the picture is uncovered
    // and not squeezed.
    const float amount = std::clamp(style.fillAmount, 0.f, 1.f);
    switch (style.fill) {
    case ImageStyle::Fill::None: break;
    case ImageStyle::Fill::Horizontal:
        // Grows from the left edge as seen, which is the picture's right edge when flipped.
        if (style.flipX) src.x += src.w * (1 - amount);
        src.w *= amount;
        out.w *= amount;
        break;
    case ImageStyle::Fill::Vertical:
        // This fill rises from the bottom as seen. At a quarter of 100 rows, rows 75 to 100 go to
        // the lowest quarter; when flipped, the top rows are the ones seen there, so the source
        // start stays put.
        if (!style.flipY) src.y += src.h * (1 - amount);
        src.h *= amount;
        out.y += out.h * (1 - amount);
        out.h *= amount;
        break;
    case ImageStyle::Fill::Radial360:
        // The wedge is cut by DrawRadial from the full rectangles, so neither of them is shortened
        // here.
        if (amount > 0) DrawRadial(source->texture, src, px, style);
        return;
    }
    if (out.w <= 0 || out.h <= 0) return;
    // A raster within a pixel of its place is put on whole pixels, so the
    // renderer copies it instead of resampling it.
    if (style.rotation == 0 && std::fabs(src.w - out.w) < 1 && std::fabs(src.h - out.h) < 1) {
        // A raster 100 wide meant for 10.3 with width 100.4 goes to 10 with width 100. The size
        // comes from the raster, so no pixel is stretched.
        out = {std::round(out.x), std::round(out.y), std::round(src.w), std::round(src.h)};
    }
    Tint(source->texture, style.tint);
    Blend(*source, style);
    // Rotation is about the whole rectangle's centre, also when partly filled.
    const SDL_FPoint centre{px.x + px.w / 2 - out.x, px.y + px.h / 2 - out.y};
    const SDL_Rect from = Whole(src);
    // A very short fill can round to no source pixels at all, and then nothing is drawn.
    if (from.w <= 0 || from.h <= 0) return;
    const bool copiedWhole = style.rotation == 0 && !style.flipX && !style.flipY &&
                             style.fill == ImageStyle::Fill::None && ToByte(style.tint.a) == 255 &&
                             from.w == static_cast<int>(out.w) && from.h == static_cast<int>(out.h);
    if (copiedWhole && source->opaqueInset > 0) {
        // CopyWhole sets the blend modes itself, so what Blend chose above does not matter on this
        // path.
        CopyWhole(source->texture, from, out, source->opaqueInset);
        return;
    }
    // The scale mode stays with the texture, so it is set either way; otherwise a turned draft
    // would leave nearest sampling on for the next upright draw.
    SDL_SetTextureScaleMode(source->texture, style.rotation != 0 && TurnedPicturesInDraft() ? SDL_ScaleModeNearest
                                                                                             : SDL_ScaleModeLinear);
    // The angle is negated because SDL turns clockwise and the style counter-clockwise.
    SDL_RenderCopyExF(_renderer, source->texture, &from, &out, -style.rotation, &centre,
                      static_cast<SDL_RendererFlip>(Flips(style)));
}

void SdlCanvas::DrawComposite(const Composite& composite, const Rect& dst, bool flipX)
{
    InEachArea(dst, [&] { DrawCompositeHere(composite, dst, flipX); });
}

// Copies the composed picture when composing is on and it can be made, and otherwise leaves the
// work to the base class, so a texture that could not be created does not make the draw give up.
void SdlCanvas::DrawCompositeHere(const Composite& composite, const Rect& dst, bool flipX)
{
    if (!_composing) {
        Canvas::DrawComposite(composite, dst, flipX);
        return;
    }
    if (dst.w <= 0 || dst.h <= 0 || ClippedAway(dst)) return;
    // Made at its size in whole pixels and put on whole pixels: a copy,
    // never resampled.
    const SDL_FRect px = ToPixels(dst);
    const int w = static_cast<int>(std::lround(px.w)), h = static_cast<int>(std::lround(px.h));
    if (w <= 0 || h <= 0) return;
    const Composed* composed = Compose(composite, w, h, flipX);
    if (!composed) {
        Canvas::DrawComposite(composite, dst, flipX);
        return;
    }
    if (!composed->texture) return;  // nothing shows
    // The stored rectangle is the visible part within the composite's full size. If it starts 30
    // pixels in and the composite is at 100.4, the copy goes to 130.
    const SDL_FRect out{std::round(px.x) + static_cast<float>(composed->rect.x),
                        std::round(px.y) + static_cast<float>(composed->rect.y), static_cast<float>(composed->rect.w),
                        static_cast<float>(composed->rect.h)};
    SDL_RenderCopyF(_renderer, composed->texture.get(), nullptr, &out);
}

// Until the composite has been made its visible part is unknown, so the whole dst is returned. A
// composite that turned out to show nothing gives an empty rectangle.
Rect SdlCanvas::CompositeBounds(const Composite& composite, const Rect& dst, bool flipX)
{
    if (!_composing || dst.w <= 0 || dst.h <= 0) return dst;
    // The composed picture DrawComposite would copy, if made before: only
    // the rows and columns that show anything, with a pixel round them for
    // the edges rounded to whole pixels.
    const SDL_FRect px = ToPixels(dst);
    _lookup.key.assign(composite.key);
    // Size and flip must be rounded and set as in DrawCompositeHere, or the search misses a
    // picture that is there.
    _lookup.w = static_cast<int>(std::lround(px.w)), _lookup.h = static_cast<int>(std::lround(px.h));
    _lookup.flipX = flipX;
    const Composed* kept = _composites.Get(_lookup);
    if (!kept) return dst;
    if (!kept->texture) return {};
    const auto r = kept->rect;
    // Steps back from pixels to design units, the reverse of ToPixels. A visible part 40 pixels
    // wide at a scale of 2 becomes 42 / 2 = 21 units with its margin.
    const float x = std::round(px.x) + static_cast<float>(r.x) - 1, y = std::round(px.y) + static_cast<float>(r.y) - 1;
    return {(x - _viewport.x) / _scale, (y - _viewport.y) / _scale, static_cast<float>(r.w + 2) / _scale,
            static_cast<float>(r.h + 2) / _scale};
}

// Returns the kept picture or makes it, and null on failure. Failures are not stored, so the next
// draw tries again. The pointer leads into the cache and should be used at once, not held while
// other entries are added or cleared.
const SdlCanvas::Composed* SdlCanvas::Compose(const Composite& composite, int w, int h, bool flipX)
{
    _lookup.key.assign(composite.key);
    _lookup.w = w, _lookup.h = h, _lookup.flipX = flipX;
    if (const Composed* kept = _composites.Get(_lookup)) return kept;
    // Nothing on the way from here to Put may touch _lookup, as the result is stored under it.
    SurfacePtr pixels = Draw(composite, w, h, flipX);
    if (!pixels) return nullptr;
    // Only the rows and columns that show anything are kept: the art has
    // clear margins round the cat, and the turned head's box more.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    // The box starts inside out, with its right edge at -1, so it stays that way if no pixel
    // shows. Rows are found by the pitch because a surface may pad them.
    for (int y = 0; y < h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch);
        for (int x = 0; x < w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    Composed made{nullptr, {0, 0, 0, 0}};
    // Columns 30 to 69 give a width of 40, both ends included. If nothing shows, the entry keeps a
    // null texture and is stored all the same, so an empty composite is not drawn again each time.
    if (x1 >= x0) {
        made.rect = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
        SurfacePtr shown(SDL_CreateRGBSurfaceWithFormat(0, made.rect.w, made.rect.h, 32, SDL_PIXELFORMAT_ARGB8888));
        if (shown) {
            // With blending off the alpha is carried over as it is, not mixed into the empty
            // surface.
            SDL_SetSurfaceBlendMode(pixels.get(), SDL_BLENDMODE_NONE);
            SDL_BlitSurface(pixels.get(), &made.rect, shown.get(), nullptr);
            made.texture.reset(SDL_CreateTextureFromSurface(_renderer, shown.get()));
        }
        if (!made.texture) {
            SDL_Log("[SdlCanvas] composite texture %dx%d not made: %s", made.rect.w, made.rect.h, SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
    }
    ++_compositesMade;
    const auto bytes = static_cast<std::size_t>(made.rect.w) * static_cast<std::size_t>(made.rect.h) * 4;
    // The cost is four bytes a pixel, and at least 1 so that an empty entry still counts towards
    // the capacity.
    return &_composites.Put(_lookup, std::move(made), std::max<std::size_t>(bytes, 1));
}

// Runs paint on a clear texture of w by h pixels and returns the result as a surface, or null on
// failure. paint works in pixels from the texture's own corner, without viewport or clip. The
// texture itself goes to keep, if given, and only on success.
template <typename Paint>
SurfacePtr SdlCanvas::Offscreen(int w, int h, const char* what, Paint paint, TexturePtr* keep)
{
    TexturePtr target(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target || !pixels) {
        SDL_Log("[SdlCanvas] %s %dx%d not drawn: %s", what, w, h, SDL_GetError());
        return nullptr;
    }
    // The target may be the layer rather than the output, so the one in use is remembered and put
    // back.
    SDL_Texture* screen = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, target.get());
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    // The pixels have to be read while the texture is still the target, since SDL reads from
    // whatever is being drawn to.
    paint();
    const bool read =
        SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) == 0;
    SDL_SetRenderTarget(_renderer, screen);
    // The clip was taken off for the painting, so the current one is applied again, also when
    // reading failed.
    ApplyClip();
    if (!read) {
        SDL_Log("[SdlCanvas] %s %dx%d not read back: %s", what, w, h, SDL_GetError());
        return nullptr;
    }
    if (keep) *keep = std::move(target);
    return pixels;
}

SurfacePtr SdlCanvas::Draw(const Composite& composite, int w, int h, bool flipX)
{
    // Blended over clear pixels, every part leaves its colour multiplied by
    // its coverage: the sum is premultiplied, and is divided out below.
    SurfacePtr pixels = Offscreen(w, h, "composite", [&] {
        // Parts are placed in the composite's own units, which are stretched to the pixel size on
        // each axis separately.
        const float sx = static_cast<float>(w) / composite.size.x, sy = static_cast<float>(h) / composite.size.y;
        for (const CompositePart& part : composite.parts) {
            const SdlPictures::Picture* picture = _pictures.Find(part.picture);
            if (!picture || picture->size.x <= 0 || picture->size.y <= 0) continue;
            SDL_FRect out{part.dst.x * sx, part.dst.y * sy, part.dst.w * sx, part.dst.h * sy};
            ImageStyle style = part.style;
            // Mirroring the whole moves a part as well as flipping it: in a width of 200, a part
            // at 30 that is 50 wide goes to 120. Its angle changes sign because a mirror reverses
            // the direction of a turn.
            if (flipX) {
                out.x = static_cast<float>(w) - out.x - out.w;
                style.flipX = !style.flipX;
                style.rotation = -style.rotation;
            }
            // The larger of the two scales, so the raster is not too small along either axis.
            const float scale = std::max(out.w / picture->size.x, out.h / picture->size.y);
            const auto source = _pictures.Acquire(*picture, {scale, scale}, true);
            if (!source) continue;
            const SDL_Rect from = Whole(source->rect);
            Tint(source->texture, style.tint);
            SDL_SetTextureBlendMode(source->texture, SDL_BLENDMODE_BLEND);
            SDL_RenderCopyExF(_renderer, source->texture, &from, &out, -style.rotation, nullptr,
                              static_cast<SDL_RendererFlip>(Flips(style)));
        }
    });
    if (!pixels) return nullptr;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch);
        for (int x = 0; x < w; ++x) {
            const Uint32 p = row[x], a = p >> 24;
            // Clear pixels would divide by zero, and opaque ones already hold their true colour.
            if (a == 0 || a == 255) continue;
            // A colour of 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128. Adding half of the
            // alpha rounds to the nearest value, and the limit of 255 keeps rounding errors from
            // spilling into the next channel.
            const auto straight = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
            row[x] =
                (a << 24) | (straight((p >> 16) & 255) << 16) | (straight((p >> 8) & 255) << 8) | straight(p & 255);
        }
    }
    return pixels;
}

// The fill directions match those in DrawPictureHere, from the left and from the bottom. Flips are
// ignored, as one colour looks the same mirrored.
void SdlCanvas::DrawFlat(Color colour, const Rect& dst, const ImageStyle& style)
{
    // Slices of one colour are one rectangle; a linear fill is a shorter one.
    Rect out = dst;
    const float amount = std::clamp(style.fillAmount, 0.f, 1.f);
    if (style.fill == ImageStyle::Fill::Horizontal) out.w *= amount;
    if (style.fill == ImageStyle::Fill::Vertical) {
        out.y += out.h * (1 - amount);
        out.h *= amount;
    }
    const Color& t = style.tint;
    // Multiplied channel by channel, as Tint does for a texture.
    FillRect(out, {colour.r * t.r, colour.g * t.g, colour.b * t.b, colour.a * t.a});
}

// Works out the pieces of a nine-slice picture in raster and output pixels, whether any of them is
// stretched, and a cache key when composing them pays. It draws nothing, so Resamples can ask the
// same question as DrawSliced.
SdlCanvas::Slices SdlCanvas::SlicesOf(const SdlPictures::Picture& picture, const SDL_FRect& s, const SDL_FRect& dst,
                                      const ImageStyle& style) const
{
    const float toSrc = s.w / picture.size.x;
    // Borders wider than the destination shrink together.
    const float fitX = std::min(1.f, dst.w / std::max((style.borderLeft + style.borderRight) * _scale, 1e-3f));
    const float fitY = std::min(1.f, dst.h / std::max((style.borderTop + style.borderBottom) * _scale, 1e-3f));
    // Four edges on each axis bound three columns and three rows.
    const std::array<float, 4> sx{s.x, s.x + style.borderLeft * toSrc, s.x + s.w - style.borderRight * toSrc,
                                  s.x + s.w};
    const std::array<float, 4> sy{s.y, s.y + style.borderTop * toSrc, s.y + s.h - style.borderBottom * toSrc,
                                  s.y + s.h};
    // The slices meet on whole output pixels: at a fractional scale the
    // renderer would round each slice's edges on its own, and the seams
    // between them would show as lines (a gap, or an edge drawn twice).
    const auto whole = [](std::array<float, 4> edges) {
        for (float& e : edges) e = std::round(e);
        return edges;
    };
    const std::array<float, 4> dx = whole({dst.x, dst.x + style.borderLeft * _scale * fitX,
                                           dst.x + dst.w - style.borderRight * _scale * fitX, dst.x + dst.w});
    const std::array<float, 4> dy = whole({dst.y, dst.y + style.borderTop * _scale * fitY,
                                           dst.y + dst.h - style.borderBottom * _scale * fitY, dst.y + dst.h});
    Slices slices;
    slices.at = {dx[0], dy[0], dx[3] - dx[0], dy[3] - dy[0]};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const SDL_FRect from{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const SDL_FRect to{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            // A side without a border gives an empty column or row, so the count can be below
            // nine.
            if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) continue;
            const SDL_Rect fromPixels = Whole(from);
            if (fromPixels.w <= 0 || fromPixels.h <= 0) continue;
            // The destination edges are whole by now, so the casts lose nothing and a plain
            // comparison shows whether a piece is stretched.
            slices.resampled = slices.resampled || fromPixels.w != static_cast<int>(to.w) ||
                               fromPixels.h != static_cast<int>(to.h);
            slices.from[slices.count] = fromPixels;
            slices.to[slices.count++] = to;
        }
    }
    // Stretched slices (a panel grown with a tall screen) are drawn once
    // into a picture of that size, then copied: resampling them again every
    // frame costs several times a copy. So is a large one (a popup's panel),
    // whose opaque middle is then copied instead of blended.
    constexpr float LargePixels = 256 * 256;
    if ((slices.resampled || slices.at.w * slices.at.h >= LargePixels) && _composing && slices.at.w > 0 &&
        slices.at.h > 0) {
        // The positions are taken relative to the panel's corner, so a panel that moves without
        // changing size keeps its key. The tint is left out because it is applied when the
        // composed panel is copied.
        slices.key = "slices:" + picture.file;
        for (int i = 0; i < slices.count; ++i) {
            const SDL_Rect& f = slices.from[i];
            const SDL_FRect& t = slices.to[i];
            for (const float v : {static_cast<float>(f.x), static_cast<float>(f.y), static_cast<float>(f.w),
                                  static_cast<float>(f.h), t.x - slices.at.x, t.y - slices.at.y, t.w, t.h}) {
                slices.key += ',';
                slices.key += std::to_string(static_cast<int>(v));
            }
        }
    }
    return slices;
}

void SdlCanvas::DrawSliced(const SdlPictures::Picture& picture, const SDL_FRect& dst, const ImageStyle& style)
{
    // Rasterised at the output scale, so the corners keep their pixel size.
    const auto source = _pictures.Acquire(picture, {_scale, _scale});
    if (!source) return;
    const Slices slices = SlicesOf(picture, source->rect, dst, style);
    const int w = static_cast<int>(slices.at.w), h = static_cast<int>(slices.at.h);
    // Composed once it is at rest.
    if (!slices.key.empty() && _pictures.HoldsStill(slices.key, w, h)) {
        if (const Composed* composed = ComposeSlices(slices.key, source->texture, slices)) {
            if (!composed->texture) return;
            Tint(composed->texture.get(), style.tint);
            CopyWhole(composed->texture.get(), {0, 0, w, h}, slices.at,
                      ToByte(style.tint.a) == 255 ? composed->opaqueInset : -1);
            return;
        }
    }
    // Set here and not earlier, because a failed ComposeSlices may have changed the raster's tint
    // and blend mode.
    Tint(source->texture, style.tint);
    Blend(*source, style);
    for (int i = 0; i < slices.count; ++i) SDL_RenderCopyF(_renderer, source->texture, &slices.from[i], &slices.to[i]);
}

// Finds or makes the panel as one texture, or returns null if it cannot be drawn. It is stored
// untinted, so one entry serves any tint. On a miss the raster's tint and blend mode are changed
// and not put back.
const SdlCanvas::Composed* SdlCanvas::ComposeSlices(const std::string& key, SDL_Texture* raster, const Slices& slices)
{
    const int w = static_cast<int>(slices.at.w), h = static_cast<int>(slices.at.h);
    _lookup.key = key;
    _lookup.w = w, _lookup.h = h, _lookup.flipX = false;
    if (const Composed* kept = _composites.Get(_lookup)) return kept;
    TexturePtr texture;
    const SurfacePtr pixels = Offscreen(
        w, h, "nine-slice",
        [&] {
            // The slices do not overlap: copied, not blended, they keep their alpha.
            Tint(raster, {1, 1, 1, 1});
            SDL_SetTextureBlendMode(raster, SDL_BLENDMODE_NONE);
            for (int i = 0; i < slices.count; ++i) {
                const SDL_FRect& t = slices.to[i];
                // Moved so that the panel's corner lies at the texture's origin.
                const SDL_FRect to{t.x - slices.at.x, t.y - slices.at.y, t.w, t.h};
                SDL_RenderCopyF(_renderer, raster, &slices.from[i], &to);
            }
        },
        &texture);
    if (!pixels) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    ++_compositesMade;
    const auto bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    // The surface is needed just to measure the opaque core; the texture is what is kept.
    return &_composites.Put(_lookup, Composed{std::move(texture), {0, 0, w, h}, OpaqueInset(pixels.get())}, bytes);
}

// Both rectangles must have the same size, as the strips take their measures from the source and
// use them unchanged in the destination.
void SdlCanvas::CopyWhole(SDL_Texture* texture, const SDL_Rect& from, const SDL_FRect& to, int opaqueInset)
{
    // Blending a pixel costs several times copying it: a large opaque core
    // is copied, and only the edges round it are blended.
    constexpr int MinCorePixels = 64 * 64;
    const int i = opaqueInset;
    // A 100 by 100 picture with an inset of 10 has a core of 80 by 80, 6400 pixels, and is split;
    // with an inset of 20 the core is 3600, below the limit of 4096, and it is blended in one
    // piece.
    const bool cored = i >= 0 && (from.w - 2 * i) * (from.h - 2 * i) >= MinCorePixels;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (!cored) {
        SDL_RenderCopyF(_renderer, texture, &from, &to);
        return;
    }
    const auto part = [&](int x, int y, int w, int h) {
        // With an inset of 0 the four strips are empty and just the core is copied.
        if (w <= 0 || h <= 0) return;
        const SDL_Rect src{from.x + x, from.y + y, w, h};
        const SDL_FRect dst{to.x + static_cast<float>(x), to.y + static_cast<float>(y), static_cast<float>(w),
                            static_cast<float>(h)};
        SDL_RenderCopyF(_renderer, texture, &src, &dst);
    };
    // The top and bottom strips run the full width and the side strips fit between them, so no
    // corner is blended twice.
    part(0, 0, from.w, i);
    part(0, from.h - i, from.w, i);
    part(0, i, i, from.h - 2 * i);
    part(from.w - i, i, i, from.h - 2 * i);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    part(i, i, from.w - 2 * i, from.h - 2 * i);
    // Leaves the texture blending, as the composed textures were when they were made.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

// Draws the part swept clockwise from the top as a fan of triangles from the centre, with its
// outer points on the rectangle's edge.
void SdlCanvas::DrawRadial(SDL_Texture* texture, const SDL_FRect& src, const SDL_FRect& dst, const ImageStyle& style)
{
    int tw = 1, th = 1;
    // Geometry takes texture positions as shares of the whole texture, so its size is needed. The
    // starting value of 1 keeps the division valid if the query fails.
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const float hw = dst.w / 2, hh = dst.h / 2;
    const SDL_FPoint centre{dst.x + hw, dst.y + hh};
    const float sweep = std::clamp(style.fillAmount, 0.f, 1.f) * 360;
    // Angles clockwise from twelve o'clock: the start, the corners inside
    // the sweep and the end; between them the edge is straight.
    const float corner = std::atan2(hw, hh) * 180 / Pi;
    std::vector<float> angles{0};
    for (float a : {corner, 180 - corner, 180 + corner, 360 - corner}) {
        // A corner exactly at the sweep's end is left to the end point, so it is not added twice.
        // Half of a square gives 0, 45, 135 and 180 degrees, three triangles.
        if (a < sweep) angles.push_back(a);
    }
    angles.push_back(sweep);
    const SDL_Color color = ToSdl(style.tint);
    std::vector<SDL_Vertex> vertices;
    auto vertex = [&](SDL_FPoint p) {
        // Texture positions come from the point before it is turned, so the picture turns along
        // with its shape. Flips mirror the picture alone; the sweep still runs clockwise.
        float u = (p.x - dst.x) / dst.w, v = (p.y - dst.y) / dst.h;
        if (style.flipX) u = 1 - u;
        if (style.flipY) v = 1 - v;
        const SDL_FPoint tex{(src.x + u * src.w) / static_cast<float>(tw),
                             (src.y + v * src.h) / static_cast<float>(th)};
        vertices.push_back({Rotate(p, centre, style.rotation), color, tex});
    };
    vertex(centre);
    for (float a : angles) {
        const float rad = a * Pi / 180, x = std::sin(rad), y = -std::cos(rad);
        // The ray leaves the rectangle at the nearer of the two edges it heads for. One that runs
        // along an axis never meets the other pair, which the huge distance stands for.
        const float t =
            std::min(std::fabs(x) > 1e-6f ? hw / std::fabs(x) : 1e9f, std::fabs(y) > 1e-6f ? hh / std::fabs(y) : 1e9f);
        vertex({centre.x + x * t, centre.y + y * t});
    }
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    Tint(texture, {1, 1, 1, 1});  // the vertices carry the tint
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlCanvas::FillRect(const Rect& dst, Color color, float cornerRadius)
{
    InEachArea(dst, [&] { FillRectHere(dst, color, cornerRadius); });
}

void SdlCanvas::FillRectHere(const Rect& dst, Color color, float cornerRadius)
{
    // Nested calls and single-area frames arrive without a bounds test, so the clip is checked
    // here.
    if (color.a <= 0 || dst.w <= 0 || dst.h <= 0 || ClippedAway(dst)) return;
    const SDL_FRect px = ToPixels(dst);
    const SDL_Color c = ToSdl(color);
    // Limited to half the shorter side, so a large radius gives rounded ends and the quarter
    // circles do not cross.
    const float radius = std::min({cornerRadius * _scale, px.w / 2, px.h / 2});
    if (radius < 0.5f) {
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(_renderer, &px);
        return;
    }
    // A fan from the centre around four quarter circles.
    constexpr int Steps = 8;
    std::vector<SDL_Vertex> vertices{{{px.x + px.w / 2, px.y + px.h / 2}, c, {0, 0}}};
    // Clockwise from the top right, in step with the angles below, which start at -90 degrees,
    // straight up on a screen whose y points down.
    const std::array<SDL_FPoint, 4> centres{SDL_FPoint{px.x + px.w - radius, px.y + radius},
                                            {px.x + px.w - radius, px.y + px.h - radius},
                                            {px.x + radius, px.y + px.h - radius},
                                            {px.x + radius, px.y + radius}};
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i <= Steps; ++i) {
            // The first corner runs from -90 to 0 degrees, the second from 0 to 90. Each gets nine
            // points, both ends included, and the straight sides arise where one corner's last
            // point is joined to the next one's first.
            const float a = (static_cast<float>(-90 + 90 * k) + 90.f * static_cast<float>(i) / Steps) * Pi / 180;
            vertices.push_back({{centres[k].x + radius * std::cos(a), centres[k].y + radius * std::sin(a)}, c, {0, 0}});
        }
    }
    std::vector<int> indices;
    const int ring = static_cast<int>(vertices.size()) - 1;
    // The remainder closes the ring: with 36 points the last triangle joins point 36 to point 1.
    for (int i = 0; i < ring; ++i) indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % ring});
    SDL_RenderGeometry(_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// The layout is shared with the cache, so it stays valid for as long as the caller holds it. Icon
// widths come from _metrics, which asks this canvas for picture sizes.
std::shared_ptr<const TextLayout> SdlCanvas::LayoutText(std::string_view richText, const TextStyle& style, Vec2 box)
{
    return _layouts.Get(richText, style, box, _metrics);
}

void SdlCanvas::DrawText(const TextLayout& layout, Vec2 topLeft, float alpha)
{
    if (alpha <= 0) return;
    // The whole design serves as bounds because the text's extent is not worked out here;
    // DrawTextHere tests run by run instead.
    InEachArea(DesignRect(), [&] { DrawTextHere(layout, topLeft, alpha); });
}

void SdlCanvas::DrawTextHere(const TextLayout& layout, Vec2 topLeft, float alpha)
{
    if (_clipEmpty) return;
    const TextStyle& style = layout.style;
    const int outline = style.outlineColor.a > 0 && style.outlineWidth > 0
                            ? std::max(1, static_cast<int>(std::lround(style.outlineWidth * _scale)))
                            : 0;
    for (const TextRun& run : layout.runs) {
        const Rect box{topLeft.x + run.box.x, topLeft.y + run.box.y, run.box.w, run.box.h};
        if (ClippedAway(box)) continue;
        const SDL_FRect at = ToPixels(box);
        // Glyphs are rasterised at their size on the output and copied at the label's own size, so
        // the text is not stretched.
        const int pixelSize = std::max(1, static_cast<int>(std::lround(run.fontSize * _scale)));
        if (outline > 0) {
            // The outline goes first so that the letters lie on top of it.
            if (const auto label = _text->Rasterise(run.text, pixelSize, run.bold, outline)) {
                Color c = style.outlineColor;
                // The outline fades with its run: with a run alpha of 0.5 and a text alpha of 0.5,
                // an opaque outline is drawn at 0.25.
                c.a *= alpha * run.color.a;
                Tint(label->texture, c);
                const auto shift = static_cast<float>(outline);
                // The outlined label starts one outline width further left and up, which keeps it
                // centred behind the letters.
                const SDL_FRect to{at.x - shift, at.y - shift, static_cast<float>(label->w),
                                   static_cast<float>(label->h)};
                SDL_RenderCopyF(_renderer, label->texture, nullptr, &to);
            }
        }
        if (const auto label = _text->Rasterise(run.text, pixelSize, run.bold, 0)) {
            Color c = run.color;
            c.a *= alpha;
            Tint(label->texture, c);
            const SDL_FRect to{at.x, at.y, static_cast<float>(label->w), static_cast<float>(label->h)};
            SDL_RenderCopyF(_renderer, label->texture, nullptr, &to);
        }
        if (run.underline) {
            Color c = run.color;
            c.a *= alpha;
            // At least one output pixel thick: font size 14 asks for 1 unit, but at a scale of 0.5
            // that is half a pixel, so 2 units are used.
            const float thickness = std::max(1 / _scale, run.fontSize / 14);
            FillRect({box.x, box.y + run.fontSize * 1.08f, box.w, thickness}, c);
        }
    }
    for (const InlineSprite& sprite : layout.sprites) {
        ImageStyle icon;
        // Icons take the text's alpha but not a run's colour, so they keep their own colours.
        icon.tint.a = alpha;
        DrawPicture(InlineSpritePicture(layout.style, sprite.index),
                    {topLeft.x + sprite.box.x, topLeft.y + sprite.box.y, sprite.box.w, sprite.box.h}, icon);
    }
}

}  // namespace Engine::Sdl
