// The canvas on an SDL_Renderer: the window's accelerated renderer or a
// software renderer on a surface (screenshots, tests, benchmarks). Draws in
// design pixels mapped into a viewport of output pixels (the letterbox),
// with text and SVG rasterised at the output size so they stay sharp.
#pragma once

#include <SDL.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "SdlPictures.h"
#include "SdlText.h"
#include "render/Canvas.h"
#include "render/TextLayouter.h"

namespace Engine::Sdl {

class SdlCanvas final : public Canvas {
public:
    struct Stats {
        int textRasterisations = 0;    // label textures made
        int layouts = 0;               // text layouts computed
        int pictureLoads = 0;          // PNG files read, SVGs at natural size
        int svgRasterisations = 0;     // SVGs rasterised at a drawn size
        std::size_t pictureBytes = 0;  // held by picture textures
        int composites = 0;            // composite pictures drawn into a texture
        std::size_t compositeBytes = 0;
    };

    // The bound of the composite pictures kept for an output of 720x1280
    // pixels or fewer; it grows with the output's pixels as the pictures' does.
    static constexpr std::size_t DefaultCompositeBytes = 12u << 20;

    // Null with `error` set when no usable font is installed.
    static std::unique_ptr<SdlCanvas> Create(SDL_Renderer* renderer, std::string& error);

    // Where the design space lands, in output pixels.
    void SetViewport(const Rect& outputPixels);
    // Starts a frame: no clips but the viewport, or only `areas` (design
    // pixels, apart from each other) when just those parts are redrawn:
    // every call is drawn once in each part it touches. The pictures of a
    // scene left are dropped once the next scene has drawn its first frame.
    void BeginFrame();
    void BeginFrame(std::vector<Rect> areas);
    // Frees the picture and label textures and the layer (low memory);
    // drawing makes them again.
    void DropCaches();
    // The layer: a picture of the whole output kept between frames, which a
    // frame's lower calls that stay the same are drawn into once and copied
    // from after (FramePainter). BeginLayer starts drawing into it, made or
    // made again for the output's size; false when there is none (an
    // accelerated renderer draws whole frames anyway) or it cannot be made.
    bool BeginLayer();
    // Drawing goes to the output again.
    void EndLayer();
    // Copies the layer's pixels into these parts of the output.
    void CopyLayer(const std::vector<Rect>& areas);
    // Changes whenever the layer is made or dropped: its pixels are those
    // drawn since BeginLayer last returned at this version.
    int LayerVersion() const { return _layerVersion; }
    void Clear(Color color);
    // Fills the design-space area with the colour, replacing what is there.
    void ClearArea(const Rect& area, Color color);
    Stats GetStats() const;
    // Whether composites are drawn once into a texture and copied after
    // (on by default with the software renderer, which turns and scales
    // slowly; an accelerated one draws their parts each time).
    void SetComposing(bool composing) { _composing = composing; }
    const FontFile& Font() const { return _text->Font(); }

    Vec2 PictureSize(std::string_view picture) override;
    Rect OpaqueCover(std::string_view picture, const Rect& dst, const ImageStyle& style) override;
    bool Resamples(std::string_view picture, const Rect& dst, const ImageStyle& style) override;
    bool ResamplesComposites() override { return !_composing; }
    // 1 for a picture turned in draft, else 0; the picture is noted as on
    // screen in the coming frame (SdlPictures::KeepShown).
    unsigned DrawnAs(std::string_view picture, const Rect& dst, const ImageStyle& style) override;
    // Where the frames drawn since the last call put pictures from rasters
    // of the stepped sizes (a picture not at rest yet): drawn again there,
    // a picture that has come to rest gets its exact raster, with no
    // argument of its call changing.
    std::vector<Rect> TakeSteppedAreas();
    Rect CompositeBounds(const Composite& composite, const Rect& dst, bool flipX) override;
    void DrawPicture(std::string_view picture, const Rect& dst, const ImageStyle& style) override;
    void FillRect(const Rect& dst, Color color, float cornerRadius = 0) override;
    void DrawComposite(const Composite& composite, const Rect& dst, bool flipX) override;
    std::shared_ptr<const TextLayout> LayoutText(std::string_view richText, const TextStyle& style, Vec2 box) override;
    void DrawText(const TextLayout& layout, Vec2 topLeft, float alpha) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;

private:
    class Metrics final : public TextMetrics {
    public:
        explicit Metrics(SdlCanvas& canvas) : _canvas(canvas) {}
        float Advance(char32_t, std::string_view utf8, float fontSize, bool bold) override
        {
            return _canvas._text->Advance(utf8, fontSize, bold);
        }
        float LineHeight(float fontSize) override { return _canvas._text->LineHeight(fontSize); }
        float SpriteWidth(std::string_view picture, float fontSize) override;

    private:
        SdlCanvas& _canvas;
    };

    SdlCanvas(SDL_Renderer* renderer, std::unique_ptr<SdlText> text);
    SDL_FRect ToPixels(const Rect& design) const;
    // The output pixels a design rectangle covers, edges rounded.
    SDL_Rect WholePixels(const Rect& design) const;
    // Whether nothing of `design` would show under the current clip.
    bool ClippedAway(const Rect& design) const;
    // The current part of the frame, within the pushed clips.
    Rect Clip() const;
    void ApplyClip();
    // Runs `draw` once in each part of the frame that `bounds` touches,
    // clipped to it.
    template <typename Body>
    void InEachArea(const Rect& bounds, Body&& draw);
    void DrawPictureHere(std::string_view picture, const Rect& dst, const ImageStyle& style);
    void FillRectHere(const Rect& dst, Color color, float cornerRadius);
    void DrawCompositeHere(const Composite& composite, const Rect& dst, bool flipX);
    void DrawTextHere(const TextLayout& layout, Vec2 topLeft, float alpha);
    void DrawFlat(Color colour, const Rect& dst, const ImageStyle& style);
    void DrawSliced(const SdlPictures::Picture& picture, const SDL_FRect& dst, const ImageStyle& style);
    // A composite drawn at some size: only the part of it that shows anything.
    struct Composed {
        TexturePtr texture;
        SDL_Rect rect;         // where it lies in the composite's box, in pixels
        int opaqueInset = -1;  // as SdlPictures::Source's
    };
    // The composite drawn at `w` x `h` pixels, made now if it is not kept;
    // null when it could not be made.
    const Composed* Compose(const Composite& composite, int w, int h, bool flipX);
    // Its pixels, straight (not premultiplied) alpha.
    SurfacePtr Draw(const Composite& composite, int w, int h, bool flipX);
    // Runs `paint` with drawing going to a clear texture of `w` x `h` and
    // reads its pixels back (`what` names it in the log); the texture goes
    // to `keep` when asked for.
    template <typename Paint>
    SurfacePtr Offscreen(int w, int h, const char* what, Paint paint, TexturePtr* keep = nullptr);
    void DrawRadial(SDL_Texture* texture, const SDL_FRect& src, const SDL_FRect& dst, const ImageStyle& style);
    // A nine-slice's slices, from the raster and to whole output pixels.
    struct Slices {
        std::array<SDL_Rect, 9> from;
        std::array<SDL_FRect, 9> to;
        int count = 0;
        SDL_FRect at{};          // where they lie together
        bool resampled = false;  // a slice is stretched
        std::string key;         // the composed picture's, when it is composed at rest
    };
    // The slices of the raster `source` (its part of the texture) drawn over `dst`.
    Slices SlicesOf(const SdlPictures::Picture& picture, const SDL_FRect& source, const SDL_FRect& dst,
                    const ImageStyle& style) const;
    // The slices drawn once into a picture of their own, made now if it is
    // not kept (null when it could not be made); `key` names the raster.
    const Composed* ComposeSlices(const std::string& key, SDL_Texture* raster, const Slices& slices);
    // Copies `from` to a rectangle of its own size at `to`, with the
    // texture's tint: the part `opaqueInset` pixels in from every edge
    // replaces what is under it, the edges blend.
    void CopyWhole(SDL_Texture* texture, const SDL_Rect& from, const SDL_FRect& to, int opaqueInset);

    SDL_Renderer* _renderer;
    std::unique_ptr<SdlText> _text;
    SdlPictures _pictures;
    TextLayoutCache _layouts;
    Metrics _metrics{*this};
    Rect _viewport;
    float _scale = 1;
    std::vector<Rect> _areas;  // the parts this frame may draw on, in design pixels
    std::size_t _area = 0;     // the part being drawn on
    bool _inArea = false;      // within InEachArea
    std::vector<Rect> _clips;  // the pushed ones intersected, in design pixels, innermost last
    std::vector<Rect> _stepped;  // as TakeSteppedAreas gives them
    bool _clipEmpty = false;
    std::string _scene;  // the active scene's name at the last frame

    struct CompositeKey {
        std::string key;
        int w, h;
        bool flipX;
        bool operator==(const CompositeKey&) const = default;
    };
    struct CompositeKeyHash {
        std::size_t operator()(const CompositeKey& k) const
        {
            return std::hash<std::string>()(k.key) ^ (static_cast<std::size_t>(k.w) * 73856093u) ^
                   (static_cast<std::size_t>(k.h) * 19349663u) ^ static_cast<std::size_t>(k.flipX);
        }
    };
    bool _composing = false;
    bool _software = false;  // the software renderer, whose output keeps its pixels
    TexturePtr _layer;
    int _layerW = 0, _layerH = 0, _layerVersion = 0;
    LruCache<CompositeKey, Composed, CompositeKeyHash> _composites{DefaultCompositeBytes};
    CompositeKey _lookup;  // reused, so a kept composite costs no allocation
    int _compositesMade = 0;
};

}  // namespace Engine::Sdl
