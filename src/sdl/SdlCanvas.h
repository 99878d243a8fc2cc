// The canvas on an SDL_Renderer: the window's accelerated renderer or a
// software renderer on a surface (screenshots, tests, benchmarks). Draws in
// design pixels mapped into a viewport of output pixels (the letterbox),
// with text and SVG rasterised at the output size so they stay sharp.
#pragma once

#include <SDL.h>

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
    };

    // Null with `error` set when no usable font is installed.
    static std::unique_ptr<SdlCanvas> Create(SDL_Renderer* renderer, std::string& error);

    // Where the design space lands, in output pixels.
    void SetViewport(const Rect& outputPixels);
    // Starts a frame: no clips but the viewport, or only `area` (design
    // pixels) when just that part is redrawn. The pictures of a scene left
    // are dropped once the next scene has drawn its first frame.
    void BeginFrame();
    void BeginFrame(const Rect& area);
    // Frees the picture and label textures (low memory); drawing makes them again.
    void DropCaches();
    void Clear(Color color);
    // Fills the design-space area with the colour, replacing what is there.
    void ClearArea(const Rect& area, Color color);
    // The part of the screen to draw again, `area`, grown to hold every
    // picture the renderer resamples (scaled or turned) that its edge would
    // cut: cut, such a picture's pixels would not meet the ones around.
    // Walks the scene tree without drawing; repeat until it stops growing.
    Rect GrowOverResampled(const Rect& area);
    Stats GetStats() const;
    const FontFile& Font() const { return _text->Font(); }

    Vec2 PictureSize(std::string_view picture) override;
    Rect OpaqueCover(std::string_view picture, const Rect& dst, const ImageStyle& style) override;
    void DrawPicture(std::string_view picture, const Rect& dst, const ImageStyle& style) override;
    void FillRect(const Rect& dst, Color color, float cornerRadius = 0) override;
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
    void NoteResampled(const SDL_Rect& from, const SDL_FRect& to, float rotation);
    // The output pixels a design rectangle covers, edges rounded.
    SDL_Rect WholePixels(const Rect& design) const;
    // Whether nothing of `design` would show under the current clip.
    bool ClippedAway(const Rect& design) const;
    void ApplyClip();
    void DrawFlat(Color colour, const Rect& dst, const ImageStyle& style);
    void DrawSliced(const SdlPictures::Picture& picture, const SDL_FRect& dst, const ImageStyle& style);
    void DrawRadial(SDL_Texture* texture, const SDL_FRect& src, const SDL_FRect& dst, const ImageStyle& style);

    SDL_Renderer* _renderer;
    std::unique_ptr<SdlText> _text;
    SdlPictures _pictures;
    TextLayoutCache _layouts;
    Metrics _metrics{*this};
    Rect _viewport;
    float _scale = 1;
    Rect _frameArea;          // what this frame may draw on, in design pixels
    bool _measuring = false;  // GrowOverResampled's walk: nothing is drawn
    Rect _grown;
    std::vector<Rect> _clips;  // intersected, in design pixels, innermost last
    bool _clipEmpty = false;
    std::string _scene;  // the active scene's name at the last frame
};

}  // namespace Engine::Sdl
