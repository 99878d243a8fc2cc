#include "TurnedPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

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

TurnedPictures::Turn TurnedPictures::Rounded(Turn turn)
{
    // Not to 0: the renderer copies an unturned picture another way, with
    // other pixels than a slightly turned one.
    if (const double rounded = std::round(turn.angle * 4) / 4; rounded != 0) turn.angle = rounded;
    turn.centre = {std::round(turn.centre.x * 4) / 4, std::round(turn.centre.y * 4) / 4};
    return turn;
}

void TurnedPictures::Draw(const Turn& exact)
{
    const bool turned = exact.angle != 0 || exact.flip != SDL_FLIP_NONE;
    if (!_enabled || !turned) {
        SDL_RenderCopyExF(_renderer, exact.texture, &exact.from, &exact.to, exact.angle, &exact.centre, exact.flip);
        return;
    }
    const Turn turn = Rounded(exact);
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
    const SDL_Rect at{Pixel(turn.to.x) - cached->originX, Pixel(turn.to.y) - cached->originY, cached->side,
                      cached->side};
    SDL_RenderCopy(_renderer, cached->texture.get(), nullptr, &at);
    ++_stats.copies;
}

const TurnedPictures::Cached* TurnedPictures::Build(const Key& key, const Turn& turn)
{
    // The turned picture stays within its farthest corner's distance from
    // the centre (a pixel more for the resampling's edge): a square around
    // the centre holds it at any angle.
    const auto w = static_cast<float>(key.w), h = static_cast<float>(key.h);
    const float dx = std::max(turn.centre.x, w - turn.centre.x), dy = std::max(turn.centre.y, h - turn.centre.y);
    const int reach = static_cast<int>(std::ceil(std::sqrt(dx * dx + dy * dy))) + 3;
    const int side = 2 * reach + 2;
    TexturePtr texture(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, side, side));
    if (!texture) return nullptr;
    const int originX = reach - static_cast<int>(std::floor(turn.centre.x));
    const int originY = reach - static_cast<int>(std::floor(turn.centre.y));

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
    const std::size_t bytes = static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 4;
    return &_turns.Put(key, Cached{std::move(texture), side, originX, originY}, bytes);
}

}  // namespace Engine::Sdl
