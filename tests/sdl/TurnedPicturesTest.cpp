// The software renderer's cache of turned pictures: a cached copy is the
// very pixels a direct turned draw makes (any fractional place, scale,
// angle, flip, tint and clip), moving parts are not cached, and a cached
// turn never serves another raster.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "SdlHandles.h"
#include "TurnedPictures.h"

using Engine::Sdl::RendererPtr;
using Engine::Sdl::SurfacePtr;
using Engine::Sdl::TexturePtr;
using Engine::Sdl::TurnedPictures;

namespace {

constexpr int Width = 320, Height = 240;

// A software renderer on its own surface, cleared to a pattern so blending shows.
struct Target {
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888)};
    RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};

    void Clear()
    {
        SDL_RenderSetClipRect(renderer.get(), nullptr);
        SDL_SetRenderDrawColor(renderer.get(), 30, 60, 90, 255);
        SDL_RenderClear(renderer.get());
        SDL_SetRenderDrawColor(renderer.get(), 200, 180, 20, 255);
        for (int x = 0; x < Width; x += 16) {
            const SDL_Rect stripe{x, 0, 7, Height};
            SDL_RenderFillRect(renderer.get(), &stripe);
        }
    }
    std::vector<Uint32> Pixels()
    {
        SDL_RenderFlush(renderer.get());
        const auto* p = static_cast<const Uint32*>(surface->pixels);
        return {p, p + static_cast<std::ptrdiff_t>(surface->pitch / 4) * Height};
    }
};

// "" when the pictures are the same, else how many pixels differ and the first.
std::string Difference(const std::vector<Uint32>& a, const std::vector<Uint32>& b)
{
    int count = 0;
    std::string first;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] == b[i]) continue;
        if (count++ == 0) {
            first = " first at " + std::to_string(i % Width) + "," + std::to_string(i / Width) + ": " +
                    std::to_string(a[i]) + " against " + std::to_string(b[i]);
        }
    }
    return count == 0 ? "" : std::to_string(count) + " pixels differ," + first;
}

// A picture with a gradient, see-through parts and a hard edge.
TexturePtr MakePicture(SDL_Renderer* renderer, Uint8 red)
{
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* p = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const auto alpha = static_cast<Uint8>(x < 5 ? 0 : (y < 10 ? 120 + x * 3 : 255));
            p[y * s->pitch / 4 + x] =
                SDL_MapRGBA(s->format, red, static_cast<Uint8>(x * 6), static_cast<Uint8>(y * 8), alpha);
        }
    }
    TexturePtr t(SDL_CreateTextureFromSurface(renderer, s.get()));
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    return t;
}

struct Case {
    SDL_FRect to;
    double angle;
    SDL_RendererFlip flip;
    SDL_Color tint;
    SDL_Rect from;
};

TEST(TurnedPictures, CachedCopiesAreTheDirectlyTurnedPixels)
{
    const std::vector<Case> cases = {
        {{100.3f, 80.7f, 40, 30}, 12.5, SDL_FLIP_NONE, {255, 255, 255, 255}, {0, 0, 40, 30}},
        {{-10.6f, 5.2f, 61.4f, 47.9f}, -33.3, SDL_FLIP_NONE, {255, 255, 255, 255}, {0, 0, 40, 30}},
        {{150.5f, 120.5f, 25.2f, 18.8f}, 90, SDL_FLIP_HORIZONTAL, {255, 128, 40, 160}, {0, 0, 40, 30}},
        {{200.9f, 30.1f, 40, 30}, 0, SDL_FLIP_VERTICAL, {255, 255, 255, 255}, {0, 0, 40, 30}},
        {{60.2f, 150.6f, 33.3f, 22.2f}, 170.25, SDL_FLIP_NONE, {90, 255, 255, 200}, {5, 3, 30, 20}},
    };
    for (const Case& c : cases) {
        Target direct, cached;
        TexturePtr directPicture = MakePicture(direct.renderer.get(), 250);
        TexturePtr cachedPicture = MakePicture(cached.renderer.get(), 250);
        TurnedPictures turned(cached.renderer.get());
        const SDL_FPoint centre{c.to.w / 2, c.to.h / 2};
        for (SDL_Texture* t : {directPicture.get(), cachedPicture.get()}) {
            SDL_SetTextureColorMod(t, c.tint.r, c.tint.g, c.tint.b);
            SDL_SetTextureAlphaMod(t, c.tint.a);
        }
        // A clip through the picture: the copy is cut where the turned draw is.
        const SDL_Rect clip{0, 0, static_cast<int>(c.to.x + c.to.w / 2) + 1, Height};
        direct.Clear();
        SDL_RenderSetClipRect(direct.renderer.get(), &clip);
        SDL_RenderCopyExF(direct.renderer.get(), directPicture.get(), &c.from, &c.to, c.angle, &centre, c.flip);
        const std::vector<Uint32> expected = direct.Pixels();
        // The first draw is direct, the second renders into the cache, the third copies from it.
        for (int frame = 0; frame < 3; ++frame) {
            cached.Clear();
            SDL_RenderSetClipRect(cached.renderer.get(), &clip);
            turned.Draw({1, cachedPicture.get(), c.from, c.to, c.angle, centre, c.flip});
            EXPECT_EQ(Difference(cached.Pixels(), expected), "") << "angle " << c.angle << ", frame " << frame;
        }
        EXPECT_EQ(turned.GetStats().builds, 1) << "angle " << c.angle;
        EXPECT_EQ(turned.GetStats().copies, 2) << "angle " << c.angle;
    }
}

TEST(TurnedPictures, MovingPartsAreNotCachedAndRestingOnesAre)
{
    Target target;
    TexturePtr picture = MakePicture(target.renderer.get(), 250);
    TurnedPictures turned(target.renderer.get());
    for (int frame = 0; frame < 10; ++frame) {
        turned.Draw({1, picture.get(), {0, 0, 40, 30}, {50, 50, 40, 30}, 10.0 + frame, {20, 15}, SDL_FLIP_NONE});
        // Unturned and unflipped pictures are the renderer's plain copies.
        turned.Draw({1, picture.get(), {0, 0, 40, 30}, {150, 50, 40, 30}, 0, {20, 15}, SDL_FLIP_NONE});
    }
    EXPECT_EQ(turned.GetStats().builds, 0);
    EXPECT_EQ(turned.Bytes(), 0u);
    turned.Draw({1, picture.get(), {0, 0, 40, 30}, {50, 50, 40, 30}, 19, {20, 15}, SDL_FLIP_NONE});
    EXPECT_EQ(turned.GetStats().builds, 1);
    EXPECT_GT(turned.Bytes(), 0u);
    turned.Drop();
    EXPECT_EQ(turned.Bytes(), 0u);
}

TEST(TurnedPictures, AnotherRasterInTheSameTurnIsNotServedTheCachedOne)
{
    Target cached, direct;
    TexturePtr first = MakePicture(cached.renderer.get(), 250);
    TurnedPictures turned(cached.renderer.get());
    const SDL_Rect from{0, 0, 40, 30};
    const SDL_FRect to{80.4f, 60.6f, 40, 30};
    const SDL_FPoint centre{20, 15};
    for (int frame = 0; frame < 3; ++frame) {
        turned.Draw({1, first.get(), from, to, 25, centre, SDL_FLIP_NONE});
    }
    // The first raster freed, a new one (another colour) may get its address.
    first.reset();
    TexturePtr second = MakePicture(cached.renderer.get(), 10);
    TexturePtr reference = MakePicture(direct.renderer.get(), 10);
    direct.Clear();
    SDL_RenderCopyExF(direct.renderer.get(), reference.get(), &from, &to, 25, &centre, SDL_FLIP_NONE);
    cached.Clear();
    turned.Draw({2, second.get(), from, to, 25, centre, SDL_FLIP_NONE});
    EXPECT_EQ(Difference(cached.Pixels(), direct.Pixels()), "");
}

}  // namespace
