/*
 * Turns a picture name into a texture and the rectangle of it to draw. Find resolves a name once
 * and remembers the answer; Acquire then takes that picture and its drawing scale and chooses the
 * raster to use. Both get their pixels through Load, which looks in a cache keyed by file and size
 * before it decodes anything. Names without a file of their own are looked up as frames of an
 * atlas sheet.
 */
#include "engine/sdl/SdlPictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace Engine::Sdl {
namespace {

// The longest side Acquire asks for when it rasterises an SVG at a chosen size.
constexpr int MaxRasterSide = 4096;

void Warn(LogLevel level, const std::string& line) { Log::Write(level, "[SdlCanvas] " + line); }

bool IsSvg(std::string_view file) { return file.ends_with(".svg"); }

// Raster sizes step by an eighth of an octave, so a picture being scaled
// by a tween reuses a few rasters instead of making one per frame.
float QuantiseScale(float scale)
{
    // Rounding up means the raster is not smaller than asked for, short of the size cap: 1.05 has
    // log2 0.070, times 8 is 0.56, which rounds up to 1 and gives 2^(1/8) = 1.09. The lower bound
    // keeps the logarithm finite for a scale of zero or less.
    return std::exp2(std::ceil(std::log2(std::max(scale, 1e-3f)) * 8) / 8);
}

}  // namespace

const SdlPictures::Picture* SdlPictures::Find(std::string_view name)
{
    auto it = _pictures.find(std::string(name));
    // A failed lookup is stored too, as an empty entry, so a missing picture is searched for and
    // warned about once and not on every draw.
    if (it == _pictures.end()) it = _pictures.emplace(std::string(name), Resolve(name)).first;
    return it->second ? &*it->second : nullptr;
}

std::optional<SdlPictures::Picture> SdlPictures::Resolve(std::string_view name)
{
    Picture picture;
    std::optional<std::string> file = Resources::Locate(name, {".png", ".svg"});
    std::optional<SDL_Rect> frame;
    if (!file) {
        // A file of its own wins over an atlas frame. Otherwise the last slash splits the name:
        // "atlas/cat/body_lion" is the frame "body_lion" on the sheet "atlas/cat".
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
        Warn(LogLevel::Warning, "no picture \"" + std::string(name) + "\" (no .png or .svg of that name, no atlas frame)");
        return std::nullopt;
    }
    picture.file = *file;
    picture.svg = IsSvg(*file);
    // Size 0, 0 asks for the natural size, the unit in which frames are measured and from which
    // Acquire scales.
    const Texture* natural = Load(picture.file, picture.svg, 0, 0);
    if (!natural) return std::nullopt;
    picture.fileWidth = natural->w;
    picture.fileHeight = natural->h;
    picture.frame = frame.value_or(SDL_Rect{0, 0, natural->w, natural->h});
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
                parsed[frameName] = SDL_Rect{r.at("x").get<int>(), r.at("y").get<int>(), r.at("w").get<int>(),
                                             r.at("h").get<int>()};
            }
            // Handed over only after every entry has been read, so one bad entry drops the whole
            // sheet instead of leaving half of it.
            frames = std::move(parsed);
        } catch (const nlohmann::json::exception& e) {
            Warn(LogLevel::Error, "atlas sheet \"" + atlas + ".json\" is unreadable: " + e.what());
        }
    }
    // A missing or unreadable sheet is kept as an empty entry, so it is not read again for the
    // next frame name.
    return (_sheets[atlas] = std::move(frames)) ? &*_sheets[atlas] : nullptr;
}

const SdlPictures::Texture* SdlPictures::Load(const std::string& file, bool svg, int w, int h)
{
    const TextureKey key{file, w, h};
    if (const Texture* cached = _textures.Get(key)) return cached;
    SurfacePtr surface;
    const std::optional<std::string> bytes = Resources::Read(file);
    if (!bytes) {
        Warn(LogLevel::Error, "cannot read the picture " + file);
        return nullptr;
    }
    // The stream reads the bytes in place, so they must outlive it. Neither loader below closes
    // it, which is why it is closed here, before the result is checked.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (svg && w > 0) {
        surface.reset(IMG_LoadSizedSVG_RW(rw, w, h));
        ++_stats.svgRasterisations;
    } else {
        surface.reset(IMG_Load_RW(rw, 0));
        ++_stats.fileLoads;
    }
    SDL_RWclose(rw);
    if (!surface) {
        Warn(LogLevel::Error, "cannot decode the picture " + file + ": " + IMG_GetError());
        return nullptr;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(_renderer, surface.get()));
    if (!texture) {
        Warn(LogLevel::Error, "cannot make a texture of " + file + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return &_textures.Put(key, Texture{std::move(texture), surface->w, surface->h});
}

std::optional<SdlPictures::Source> SdlPictures::Acquire(const Picture& picture, float pixelsPerPicturePixel)
{
    int w = 0, h = 0;
    float scale = 1;
    if (picture.svg) {
        scale = QuantiseScale(pixelsPerPicturePixel);
        const auto largest = static_cast<float>(std::max(picture.fileWidth, picture.fileHeight));
        // A 512x256 SVG asked for at 10 steps up to 10.37, is capped at 4096 / 512 = 8, and
        // becomes 4096x2048.
        scale = std::min(scale, MaxRasterSide / std::max(largest, 1.0f));
        // At least 1, because a width of 0 would tell Load to use the natural size.
        w = std::max(1, static_cast<int>(std::lround(static_cast<float>(picture.fileWidth) * scale)));
        h = std::max(1, static_cast<int>(std::lround(static_cast<float>(picture.fileHeight) * scale)));
        // The natural raster is the same pixels under its own key.
        if (w == picture.fileWidth && h == picture.fileHeight) w = h = 0;
    }
    const Texture* texture = Load(picture.file, picture.svg, w, h);
    if (!texture) return std::nullopt;
    // The frame is in pixels of the natural size and must follow the raster: x = 100 in a file 512
    // wide becomes 200 on a raster 1024 wide. For other formats than SVG both factors are 1.
    const float sx = static_cast<float>(texture->w) / static_cast<float>(std::max(picture.fileWidth, 1));
    const float sy = static_cast<float>(texture->h) / static_cast<float>(std::max(picture.fileHeight, 1));
    const SDL_Rect& f = picture.frame;
    return Source{texture->texture.get(), {static_cast<float>(f.x) * sx, static_cast<float>(f.y) * sy, static_cast<float>(f.w) * sx, static_cast<float>(f.h) * sy}};
}

}  // namespace Engine::Sdl
