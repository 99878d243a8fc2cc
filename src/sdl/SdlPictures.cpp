#include "SdlPictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "DesignSpace.h"
#include "Log.h"
#include "Resources.h"
#include "SvgSize.h"

namespace Engine::Sdl {
namespace {

constexpr int MaxRasterSide = 4096;
// SVGs up to this many natural pixels are checked for being one flat colour.
constexpr int MaxFlatCheckPixels = 32 * 32;
// Frames a new size must hold before it gets a raster of its own.
constexpr std::uint64_t RestFrames = 10;

void Warn(LogLevel level, const std::string& line) { Log::Write(level, "[SdlCanvas] " + line); }

bool IsSvg(std::string_view file) { return file.ends_with(".svg"); }

// Raster sizes step by an eighth of an octave, so a picture being scaled
// by a tween reuses a few rasters instead of making one per frame.
float QuantiseScale(float scale) { return std::exp2(std::ceil(std::log2(std::max(scale, 1e-3f)) * 8) / 8); }

// Whether the SVG scaled evenly fills `w` x `h` pixels (as the loader scales
// it), or it has no size of its own to say otherwise.
bool Proportional(std::string_view svgText, int w, int h)
{
    const std::optional<Vec2> natural = SvgSize(svgText);
    if (!natural) return true;
    const float even = std::min(static_cast<float>(w) / natural->x, static_cast<float>(h) / natural->y);
    return std::fabs(natural->x * even - static_cast<float>(w)) < 0.5f &&
           std::fabs(natural->y * even - static_cast<float>(h)) < 0.5f;
}

// The colour of every pixel, when they are all the same.
std::optional<Color> UniformColour(SDL_Surface* surface)
{
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || SDL_LockSurface(rgba.get()) != 0) return std::nullopt;
    const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
    const Uint8* first = pixels;
    bool uniform = true;
    for (int y = 0; y < rgba->h && uniform; ++y) {
        const Uint8* row = pixels + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w && uniform; ++x)
            uniform = std::equal(first, first + 4, row + 4 * static_cast<std::ptrdiff_t>(x));
    }
    SDL_UnlockSurface(rgba.get());
    if (!uniform) return std::nullopt;
    return Color{first[0] / 255.f, first[1] / 255.f, first[2] / 255.f, first[3] / 255.f};
}

// Whether the picture is its file whole, not a frame of a sheet.
bool WholeTexture(const SDL_Rect& frame, const SdlPictures::Picture& picture)
{
    return frame.x == 0 && frame.y == 0 && frame.w == picture.fileWidth && frame.h == picture.fileHeight;
}

}  // namespace

// A texture opaque throughout is copied, not blended, which is several
// times faster for a full-screen background; what is inside the inset hides
// what is drawn under it, and is copied too.
int OpaqueInset(const SDL_Surface* surface)
{
    const Uint32 mask = surface->format->Amask;
    if (mask == 0) return 0;
    if (surface->format->BytesPerPixel != 4) return -1;
    const auto* bytes = static_cast<const Uint8*>(surface->pixels);
    int inset = 0;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(bytes + static_cast<std::ptrdiff_t>(y) * surface->pitch);
        const int fromTopOrBottom = std::min(y, surface->h - 1 - y);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & mask) != mask)
                inset = std::max(inset, 1 + std::min({x, surface->w - 1 - x, fromTopOrBottom}));
        }
    }
    return 2 * inset >= std::min(surface->w, surface->h) ? -1 : inset;
}

void SdlPictures::FitOutput(int w, int h)
{
    constexpr double basePixels = static_cast<double>(DesignSpace::BaseWidth) * DesignSpace::BaseHeight;
    const double pixels = static_cast<double>(std::max(w, 0)) * std::max(h, 0);
    _textures.SetCapacity(
        static_cast<std::size_t>(static_cast<double>(_baseBytes) * std::max(1.0, pixels / basePixels)));
}

void SdlPictures::BeginFrame(bool sceneChanged)
{
    ++_frame;
    std::erase_if(_sizeRuns, [this](const auto& entry) {
        return std::all_of(entry.second.begin(), entry.second.end(),
                           [this](const SizeRun& r) { return r.lastFrame + 1 < _frame; });
    });
    // The new scene's first frame has drawn what it needs; the rest was the old scene's.
    if (_sceneStart != 0 && _frame > _sceneStart) {
        const std::uint64_t start = _sceneStart;
        _textures.EraseIf([start](const Texture& t) { return t.lastFrame < start; });
        _sceneStart = 0;
    }
    if (sceneChanged) _sceneStart = _frame;
}

const SdlPictures::Picture* SdlPictures::Find(std::string_view name)
{
    auto it = _pictures.find(name);
    if (it == _pictures.end()) it = _pictures.emplace(std::string(name), Resolve(name)).first;
    return it->second ? &*it->second : nullptr;
}

std::optional<SdlPictures::Picture> SdlPictures::Resolve(std::string_view name)
{
    Picture picture;
    std::optional<std::string> file = Resources::Locate(name, {".png", ".svg"});
    std::optional<SDL_Rect> frame;
    if (!file) {
        const std::size_t slash = name.rfind('/');
        if (slash != std::string_view::npos) {
            const std::string atlas(name.substr(0, slash));
            if (const Frames* frames = Sheet(atlas)) {
                const auto f = frames->find(name.substr(slash + 1));
                if (f != frames->end()) {
                    file = Resources::Locate(atlas, {".png", ".svg"});
                    frame = f->second;
                }
            }
        }
    }
    if (!file) {
        Warn(LogLevel::Warning,
             "no picture \"" + std::string(name) + "\" (no .png or .svg of that name, no atlas frame)");
        return std::nullopt;
    }
    picture.file = *file;
    picture.svg = IsSvg(*file);
    if (!picture.svg || !ReadSvgHeader(picture)) {
        const Texture* natural = Load(picture.file, picture.svg, 0, 0);
        if (!natural) return std::nullopt;
        picture.fileWidth = natural->w;
        picture.fileHeight = natural->h;
    }
    picture.frame = frame.value_or(SDL_Rect{0, 0, picture.fileWidth, picture.fileHeight});
    picture.size = {static_cast<float>(picture.frame.w), static_cast<float>(picture.frame.h)};
    return picture;
}

const SdlPictures::Frames* SdlPictures::Sheet(const std::string& atlas)
{
    auto it = _sheets.find(atlas);
    if (it != _sheets.end()) return it->second ? &*it->second : nullptr;
    std::optional<Frames> frames;
    if (const auto text = Resources::LoadText(atlas)) {
        try {
            const auto json = nlohmann::json::parse(*text);
            Frames parsed;
            for (const auto& [frameName, r] : json.at("frames").items()) {
                parsed[frameName] =
                    SDL_Rect{r.at("x").get<int>(), r.at("y").get<int>(), r.at("w").get<int>(), r.at("h").get<int>()};
            }
            frames = std::move(parsed);
        } catch (const nlohmann::json::exception& e) {
            Warn(LogLevel::Error, "atlas sheet \"" + atlas + ".json\" is unreadable: " + e.what());
        }
    }
    return (_sheets[atlas] = std::move(frames)) ? &*_sheets[atlas] : nullptr;
}

bool SdlPictures::ReadSvgHeader(Picture& picture)
{
    const std::optional<std::string> text = Resources::Read(picture.file);
    const std::optional<Vec2> size = text ? SvgSize(*text) : std::nullopt;
    if (!size) return false;
    picture.fileWidth = std::max(1, static_cast<int>(std::lround(size->x)));
    picture.fileHeight = std::max(1, static_cast<int>(std::lround(size->y)));
    if (picture.fileWidth * picture.fileHeight <= MaxFlatCheckPixels) {
        // Tiny and cheap to look at; not kept, since a flat one is drawn as a rectangle.
        if (SurfacePtr pixels = Read(picture.file, true, picture.fileWidth, picture.fileHeight)) {
            picture.flat = UniformColour(pixels.get());
        }
    }
    return true;
}

SurfacePtr SdlPictures::Read(const std::string& file, bool svg, int w, int h)
{
    SurfacePtr surface;
    const std::optional<std::string> bytes = Resources::Read(file);
    if (!bytes) {
        Warn(LogLevel::Error, "cannot read the picture " + file);
        return nullptr;
    }
    // Drawn in other proportions than its own, an SVG is rasterised
    // stretched to the size it is drawn at, so that size is copied as is.
    const std::string stretched = svg && w > 0 && !Proportional(*bytes, w, h) ? StretchedSvg(*bytes, w, h) : "";
    const std::string_view text = stretched.empty() ? std::string_view(*bytes) : std::string_view(stretched);
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (svg && w > 0) {
        surface.reset(IMG_LoadSizedSVG_RW(rw, w, h));
        ++_stats.svgRasterisations;
    } else {
        surface.reset(IMG_Load_RW(rw, 0));
        ++_stats.fileLoads;
    }
    SDL_RWclose(rw);
    if (!surface) Warn(LogLevel::Error, "cannot decode the picture " + file + ": " + IMG_GetError());
    return surface;
}

const SdlPictures::Texture* SdlPictures::Load(const std::string& file, bool svg, int w, int h)
{
    const TextureKey key{file, w, h};
    if (Texture* cached = _textures.Get(key)) {
        cached->lastFrame = _frame;
        return cached;
    }
    SurfacePtr surface = Read(file, svg, w, h);
    if (!surface) return nullptr;
    // The software renderer's own format: its blits then need no channel swaps.
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        if (SurfacePtr converted{SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0)})
            surface = std::move(converted);
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(_renderer, surface.get()));
    if (!texture) {
        Warn(LogLevel::Error, "cannot make a texture of " + file + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    const std::size_t bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
    const int inset = SDL_MUSTLOCK(surface.get()) ? -1 : OpaqueInset(surface.get());
    return &_textures.Put(key, Texture{std::move(texture), surface->w, surface->h, _frame, inset}, bytes);
}

bool SdlPictures::HoldsStill(const std::string& what, int w, int h)
{
    std::vector<SizeRun>& runs = _sizeRuns[what];
    // Runs not drawn in this frame or the one before have ended.
    std::erase_if(runs, [this](const SizeRun& r) { return r.lastFrame + 1 < _frame; });
    const auto run = std::find_if(runs.begin(), runs.end(), [&](const SizeRun& r) { return r.w == w && r.h == h; });
    if (run != runs.end()) {
        run->lastFrame = _frame;
        return run->steadyFromStart || _frame - run->firstFrame >= RestFrames;
    }
    // A picture appearing is at rest; a new size of one on screen is moving.
    const bool appearing = runs.empty();
    runs.push_back({w, h, _frame, _frame, appearing});
    return appearing;
}

void SdlPictures::KeepShown(const Picture& picture, Vec2 pixelsPerPicturePixel)
{
    if (!picture.svg) return;
    auto [w, h] = RasterSize(picture, pixelsPerPicturePixel, false);
    if (w == 0) w = picture.fileWidth, h = picture.fileHeight;
    const auto runs = _sizeRuns.find(picture.file);
    if (runs == _sizeRuns.end()) return;
    for (SizeRun& r : runs->second) {
        if (r.w == w && r.h == h && r.lastFrame + 1 >= _frame) r.lastFrame = std::max(r.lastFrame, _frame + 1);
    }
}

std::pair<int, int> SdlPictures::RasterSize(const Picture& picture, Vec2 pixelsPerPicturePixel, bool quantised)
{
    if (!picture.svg) return {0, 0};
    const auto largest = static_cast<float>(std::max(picture.fileWidth, picture.fileHeight));
    const float limit = MaxRasterSide / std::max(largest, 1.0f);
    // A moving picture's stepped rasters keep its proportions, so one serves
    // every size between two steps.
    const Vec2 scale = quantised ? Vec2{QuantiseScale(std::max(pixelsPerPicturePixel.x, pixelsPerPicturePixel.y)),
                                        QuantiseScale(std::max(pixelsPerPicturePixel.x, pixelsPerPicturePixel.y))}
                                 : pixelsPerPicturePixel;
    const auto size = [&](int natural, float by) {
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(natural) * std::min(by, limit))));
    };
    const int w = size(picture.fileWidth, scale.x), h = size(picture.fileHeight, scale.y);
    // The natural raster is the same pixels under its own key.
    if (w == picture.fileWidth && h == picture.fileHeight) return {0, 0};
    return {w, h};
}

SdlPictures::Source SdlPictures::SourceOf(const Picture& picture, const Texture& texture)
{
    const float sx = static_cast<float>(texture.w) / static_cast<float>(std::max(picture.fileWidth, 1));
    const float sy = static_cast<float>(texture.h) / static_cast<float>(std::max(picture.fileHeight, 1));
    const SDL_Rect& f = picture.frame;
    return Source{texture.texture.get(),
                  {static_cast<float>(f.x) * sx, static_cast<float>(f.y) * sy, static_cast<float>(f.w) * sx,
                   static_cast<float>(f.h) * sy},
                  texture.opaqueInset == 0,
                  WholeTexture(f, picture) ? texture.opaqueInset : -1};
}

std::optional<SdlPictures::Source> SdlPictures::Acquire(const Picture& picture, Vec2 pixelsPerPicturePixel,
                                                        bool stepped)
{
    auto [w, h] = RasterSize(picture, pixelsPerPicturePixel, stepped);
    // A picture at rest gets a raster of exactly its drawn size, which the
    // renderer copies without scaling; one whose size changes from frame to
    // frame (a scale tween) reuses rasters of stepped sizes.
    const bool moving = !stepped && picture.svg &&
                        !HoldsStill(picture.file, w == 0 ? picture.fileWidth : w, h == 0 ? picture.fileHeight : h);
    if (moving) std::tie(w, h) = RasterSize(picture, pixelsPerPicturePixel, true);
    const Texture* texture = Load(picture.file, picture.svg, w, h);
    if (!texture) return std::nullopt;
    Source source = SourceOf(picture, *texture);
    source.stepped = moving;
    return source;
}

std::optional<SdlPictures::Source> SdlPictures::Cached(const Picture& picture, Vec2 pixelsPerPicturePixel)
{
    for (const bool quantised : {false, true}) {
        const auto [w, h] = RasterSize(picture, pixelsPerPicturePixel, quantised);
        if (const Texture* texture = _textures.Get({picture.file, w, h})) return SourceOf(picture, *texture);
    }
    return std::nullopt;
}

}  // namespace Engine::Sdl
