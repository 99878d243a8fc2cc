// Turned (rotated or flipped) pictures for SDL's software renderer. That
// renderer scales and rotates the source into a new surface on every
// turned draw, the largest part of an idle frame's cost. A turn drawn
// again (the same raster, part, size, centre, angle and flips: a picture
// at rest, or a pose an idle loop comes back to) is rendered once into a
// texture and copied from then on. The copy is the same pixels: the
// software renderer blends its rotated surface at whole pixels, and the
// cached one is that surface placed at a whole-pixel offset. Angles and
// centres are kept exact, so a moving part (whose poses seldom come back
// exactly) is drawn directly, as before. Bounded in bytes; an accelerated
// renderer turns pictures itself and keeps no cache.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "SdlHandles.h"
#include "render/LruCache.h"

namespace Engine::Sdl {

class TurnedPictures {
public:
    // What SDL_RenderCopyExF takes, with the raster's serial number (a
    // texture's address may be reused by another after it is freed).
    struct Turn {
        std::uint64_t raster = 0;
        SDL_Texture* texture = nullptr;
        SDL_Rect from{};
        SDL_FRect to{};
        double angle = 0;  // degrees clockwise, as SDL takes it
        SDL_FPoint centre{};
        SDL_RendererFlip flip = SDL_FLIP_NONE;
    };
    struct Stats {
        int copies = 0;  // turned draws served from the cache
        int builds = 0;  // turns rendered into the cache
    };

    static constexpr std::size_t DefaultBytes = 8u << 20;

    explicit TurnedPictures(SDL_Renderer* renderer, std::size_t bytes = DefaultBytes);

    // Draws like SDL_RenderCopyExF, with the texture's tint and blend mode.
    void Draw(const Turn& turn);
    // Frees the cached turns (low memory); drawing makes them again.
    void Drop() { _turns.Clear(); }
    const Stats& GetStats() const { return _stats; }
    std::size_t Bytes() const { return _turns.Cost(); }

private:
    struct Key {
        std::uint64_t raster;
        int fromX, fromY, fromW, fromH, w, h;
        float centreX, centreY;
        double angle;
        int flip;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Cached {
        TexturePtr texture;
        int w, h;              // the texture's size
        int originX, originY;  // where the destination's top left lies in it
    };

    const Cached* Build(const Key& key, const Turn& turn);

    SDL_Renderer* _renderer;
    bool _enabled;  // the software renderer
    LruCache<Key, Cached, KeyHash> _turns;
    LruCache<Key, bool, KeyHash> _seen;  // turns drawn once, the most recent ones
    Stats _stats;
};

}  // namespace Engine::Sdl
