#include "TurnedPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <utility>

namespace Engine::Sdl {
namespace {

bool IsSoftware(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "software";
}

// The whole pixel SDL's software renderer puts a destination coordinate on.
int Pixel(float v) { return static_cast<int>(v); }

// Turns remembered as drawn once: a few seconds of an idle screen's poses.
constexpr std::size_t SeenTurns = 4096;

}  // namespace

std::size_t TurnedPictures::KeyHash::operator()(const Key& k) const
{
    std::size_t h = std::hash<std::uint64_t>()(k.raster);
    const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15u + (h << 6) + (h >> 2); };
    for (int v : {k.fromX, k.fromY, k.fromW, k.fromH, k.w, k.h, k.flip}) mix(std::hash<int>()(v));
    mix(std::hash<float>()(k.centreX));
    mix(std::hash<float>()(k.centreY));
    mix(std::hash<double>()(k.angle));
    return h;
}

TurnedPictures::TurnedPictures(SDL_Renderer* renderer, std::size_t bytes)
    : _renderer(renderer), _enabled(IsSoftware(renderer)), _turns(bytes), _seen(SeenTurns)
{
}

void TurnedPictures::Draw(const Turn& turn)
{
    const bool turned = turn.angle != 0 || turn.flip != SDL_FLIP_NONE;
    if (!_enabled || !turned) {
        SDL_RenderCopyExF(_renderer, turn.texture, &turn.from, &turn.to, turn.angle, &turn.centre, turn.flip);
        return;
    }
    const Key key{turn.raster,      turn.from.x,   turn.from.y,   turn.from.w, turn.from.h, Pixel(turn.to.w),
                  Pixel(turn.to.h), turn.centre.x, turn.centre.y, turn.angle,  turn.flip};
    const Cached* cached = _turns.Get(key);
    // A turn drawn once is drawn directly: caching every pose of a part
    // that never comes back would cost a render into a texture and keep nothing.
    if (!cached && _seen.Get(key)) cached = Build(key, turn);
    if (!cached) {
        _seen.Put(key, true);
        SDL_RenderCopyExF(_renderer, turn.texture, &turn.from, &turn.to, turn.angle, &turn.centre, turn.flip);
        return;
    }
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(turn.texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(turn.texture, &a);
    SDL_GetTextureBlendMode(turn.texture, &blend);
    SDL_SetTextureColorMod(cached->texture.get(), r, g, b);
    SDL_SetTextureAlphaMod(cached->texture.get(), a);
    SDL_SetTextureBlendMode(cached->texture.get(), blend);
    const SDL_Rect at{Pixel(turn.to.x) - cached->originX, Pixel(turn.to.y) - cached->originY, cached->w, cached->h};
    SDL_RenderCopy(_renderer, cached->texture.get(), nullptr, &at);
    ++_stats.copies;
}

const TurnedPictures::Cached* TurnedPictures::Build(const Key& key, const Turn& turn)
{
    // The turned rectangle's bounds about the centre, and two pixels more
    // for the resampling's edge and rounding: the texture holds no more
    // than the renderer's own rotated surface would, so copies stay cheap.
    const double rad = turn.angle * 3.14159265358979 / 180, c = std::cos(rad), s = std::sin(rad);
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const auto& [px, py] : {std::pair{0, 0}, {key.w, 0}, {0, key.h}, {key.w, key.h}}) {
        const double dx = static_cast<double>(px) - turn.centre.x, dy = static_cast<double>(py) - turn.centre.y;
        const double x = turn.centre.x + dx * c - dy * s, y = turn.centre.y + dx * s + dy * c;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    constexpr int Margin = 2;
    const int left = static_cast<int>(std::floor(x0)) - Margin, top = static_cast<int>(std::floor(y0)) - Margin;
    const int width = static_cast<int>(std::ceil(x1)) + Margin - left,
              height = static_cast<int>(std::ceil(y1)) + Margin - top;
    TexturePtr texture(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!texture) return nullptr;
    const int originX = -left, originY = -top;

    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    if (SDL_SetRenderTarget(_renderer, texture.get()) != 0) return nullptr;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    // Unblended and untinted, the software renderer writes its rotated
    // surface's pixels as they are (it masks, then copies alpha and colour);
    // the tint and blending are applied when the copy is drawn.
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(turn.texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(turn.texture, &a);
    SDL_GetTextureBlendMode(turn.texture, &blend);
    SDL_SetTextureColorMod(turn.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(turn.texture, 255);
    SDL_SetTextureBlendMode(turn.texture, SDL_BLENDMODE_NONE);
    // The same size and centre at a whole-pixel origin: the same rotated surface.
    const SDL_FRect to{static_cast<float>(originX), static_cast<float>(originY), turn.to.w, turn.to.h};
    SDL_RenderCopyExF(_renderer, turn.texture, &turn.from, &to, turn.angle, &turn.centre, turn.flip);
    SDL_SetTextureColorMod(turn.texture, r, g, b);
    SDL_SetTextureAlphaMod(turn.texture, a);
    SDL_SetTextureBlendMode(turn.texture, blend);
    SDL_SetRenderTarget(_renderer, previous);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);

    ++_stats.builds;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    return &_turns.Put(key, Cached{std::move(texture), width, height, originX, originY}, bytes);
}

}  // namespace Engine::Sdl
