// Pictures for the SDL canvas, by resource name: PNG and SVG files, and
// frames of picture atlases. SVG is rasterised at the size it is drawn (its
// natural size is read from its header, not from a raster); a small SVG of
// one flat colour (a dimmer, a veil) is not kept as pixels at all but drawn
// as a filled rectangle. Every texture lives in a cache keyed by (file,
// pixel size) and bounded by bytes; the textures of a scene that was left
// are dropped after the next scene's first frame.
//
// An atlas frame "atlas/cat/body_cat01" is, in this order:
//   1. the file atlas/cat/body_cat01.png (or .svg): an atlas may simply be a
//      folder of pictures;
//   2. a frame of the sheet atlas/cat.png (or .svg) described by
//      atlas/cat.json: {"frames": {"body_cat01": {"x": 0, "y": 0, "w": 128,
//      "h": 128}, ...}} in the sheet picture's own pixels.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "SdlHandles.h"
#include "Vector.h"
#include "render/LruCache.h"

namespace Engine::Sdl {

// How many pixels in from every edge all pixels are fully opaque (0: every
// pixel is; -1: none is past the middle), for a 32-bit surface.
int OpaqueInset(const SDL_Surface* surface);

class SdlPictures {
public:
    struct Picture {
        std::string file;  // the picture or sheet file
        bool svg = false;
        SDL_Rect frame{};  // in the file's natural pixels
        Vec2 size;         // natural size: the frame's
        int fileWidth = 0, fileHeight = 0;
        std::optional<Color> flat;  // every pixel this colour: draw a filled rectangle
    };
    // A texture and the part of it that holds the picture.
    struct Source {
        SDL_Texture* texture;
        SDL_FRect rect;
        bool opaque;  // no pixel lets anything behind it show
        // How many texture pixels in from each edge of `rect` every pixel is
        // opaque; -1: not known to be opaque anywhere.
        int opaqueInset;
        // A raster of the stepped sizes, for a picture that is not at rest
        // (yet): drawn again once it is, it gets its exact one.
        bool stepped = false;
    };
    struct Stats {
        int fileLoads = 0;          // PNG files read and natural-size SVG rasters
        int svgRasterisations = 0;  // SVG rasters at a drawn size
    };

    // The bound for an output of 720x1280 pixels or fewer: twice what the
    // home screen holds there.
    static constexpr std::size_t DefaultTextureBytes = 16u << 20;

    explicit SdlPictures(SDL_Renderer* renderer, std::size_t textureBytes = DefaultTextureBytes)
        : _renderer(renderer), _textures(textureBytes), _baseBytes(textureBytes)
    {
    }

    // The output is `w` x `h` pixels: the bound grows with its pixels from
    // that of 720x1280, as the rasters of a screen do (a 1080x2400 home
    // screen's outgrow a fixed bound and would be rasterised every frame).
    void FitOutput(int w, int h);

    // A frame starts; `sceneChanged`: it is the first of another scene.
    void BeginFrame(bool sceneChanged);

    // The picture, or null when it is missing or unreadable (logged once).
    const Picture* Find(std::string_view name);
    // The picture's pixels for drawing `pixelsPerPicturePixel` output pixels
    // per natural pixel across and down (an SVG at rest is rasterised at
    // exactly that size, stretched if need be); PNG files ignore the scale
    // (the renderer scales).
    // `stepped`: a raster of the stepped sizes whatever was drawn before,
    // for drawing into a picture that is kept (the same whichever canvas
    // makes it, and when).
    std::optional<Source> Acquire(const Picture& picture, Vec2 pixelsPerPicturePixel, bool stepped = false);
    // The raster Acquire would give if the cache holds it already; nothing
    // is read, made or counted as drawn.
    std::optional<Source> Cached(const Picture& picture, Vec2 pixelsPerPicturePixel);
    // Whether `what` (a file, or a picture made of one) drawn at `w` x `h`
    // is at rest: it has just appeared at that size, or has been drawn at it
    // for a few frames in a row. Asking again in the same frame answers the same.
    bool HoldsStill(const std::string& what, int w, int h);
    // The picture stays on screen at that scale in the coming frame, drawn
    // or not (only the changed parts of a frame are drawn): a run of its
    // size goes on, so it keeps counting as at rest.
    void KeepShown(const Picture& picture, Vec2 pixelsPerPicturePixel);

    const Stats& GetStats() const { return _stats; }
    // Frees every texture (the system is short of memory); they are made
    // again from the files when next drawn.
    void DropTextures() { _textures.Clear(); }
    std::size_t TextureBytes() const { return _textures.Cost(); }

private:
    struct TextureKey {
        std::string file;
        int w, h;  // 0, 0: natural size
        bool operator==(const TextureKey&) const = default;
    };
    struct TextureKeyHash {
        std::size_t operator()(const TextureKey& k) const
        {
            return std::hash<std::string>()(k.file) ^ (static_cast<std::size_t>(k.w) * 73856093u) ^
                   (static_cast<std::size_t>(k.h) * 19349663u);
        }
    };
    struct Texture {
        TexturePtr texture;
        int w = 0, h = 0;
        std::uint64_t lastFrame = 0;
        int opaqueInset = -1;  // as Source's, for the whole texture
    };
    using Frames = std::map<std::string, SDL_Rect, std::less<>>;

    // A raster's size for the scale (0, 0: the file's natural pixels),
    // exact or on the stepped sizes of a picture that is resized.
    static std::pair<int, int> RasterSize(const Picture& picture, Vec2 pixelsPerPicturePixel, bool quantised);
    static Source SourceOf(const Picture& picture, const Texture& texture);
    std::optional<Picture> Resolve(std::string_view name);
    const Frames* Sheet(const std::string& atlas);
    const Texture* Load(const std::string& file, bool svg, int w, int h);
    // The file's pixels; an SVG at `w` x `h` (0, 0: its natural size).
    SurfacePtr Read(const std::string& file, bool svg, int w, int h);
    // The size from an SVG's header, and whether it is one flat colour.
    bool ReadSvgHeader(Picture& picture);
    SDL_Renderer* _renderer;
    LruCache<TextureKey, Texture, TextureKeyHash> _textures;
    std::size_t _baseBytes;                                             // the bound at 720x1280 or fewer pixels
    // Names are looked up as views, with no string made: every drawn
    // picture is looked up a few times a frame.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    std::unordered_map<std::string, std::optional<Picture>, NameHash, std::equal_to<>> _pictures;  // by name; none: missing
    std::unordered_map<std::string, std::optional<Frames>> _sheets;     // by atlas
    Stats _stats;
    // A size a file has been drawn at in consecutive frames.
    struct SizeRun {
        int w, h;
        std::uint64_t firstFrame, lastFrame;
        bool steadyFromStart;  // the file appeared at this size
    };
    std::unordered_map<std::string, std::vector<SizeRun>> _sizeRuns;
    std::uint64_t _frame = 0;
    std::uint64_t _sceneStart = 0;  // first frame of a new scene, until its textures are sorted
};

}  // namespace Engine::Sdl
