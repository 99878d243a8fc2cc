// The shipped pictures' gradients, rasterised by SDL_image as the game does:
// each fades over its whole shape. SDL_image reads a bare number in a
// bounding-box gradient as one pixel, so a gradient written "y2=1" ends in
// its first pixel row (the home's top band showed as a thin line across the
// screen at the top inset instead of a fade behind the money bars).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "SdlHandles.h"

namespace {

struct Sampled {
    Engine::Sdl::SurfacePtr rgba;
    std::array<int, 4> At(int x, int y) const
    {
        const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + 4 * x;
        return {p[0], p[1], p[2], p[3]};
    }
};

Sampled Rasterise(const std::string& picture, int w, int h)
{
    const std::string file = std::string(CATMERGE_RESOURCES_DIR) + "/" + picture;
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return {};
    Engine::Sdl::SurfacePtr raw(IMG_LoadSizedSVG_RW(rw, w, h));
    SDL_RWclose(rw);
    if (!raw) return {};
    return {Engine::Sdl::SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0))};
}

TEST(SvgGradient, EveryGradientFadesAcrossItsShape)
{
    // Three points along a gradient's axis, clear of the picture's other
    // shapes, and the channel that changes along it (0..3: r, g, b, a).
    struct Case {
        const char* picture;
        int w, h;
        std::array<int, 2> start, middle, end;
        int channel;
    };
    const std::vector<Case> cases = {
        {"UIs/Images/home/top_band.svg", 720, 200, {360, 0}, {360, 100}, {360, 199}, 3},
        {"UIs/Images/bar_fill.svg", 72, 36, {36, 1}, {36, 18}, {36, 34}, 1},
        {"UIs/Images/withdraw/balance_card.svg", 256, 200, {128, 10}, {128, 96}, {128, 185}, 1},
    };
    for (const Case& c : cases) {
        const Sampled s = Rasterise(c.picture, c.w, c.h);
        ASSERT_TRUE(s.rgba) << c.picture << ": " << IMG_GetError();
        const int from = s.At(c.start[0], c.start[1])[c.channel];
        const int mid = s.At(c.middle[0], c.middle[1])[c.channel];
        const int to = s.At(c.end[0], c.end[1])[c.channel];
        const int span = std::abs(to - from);
        EXPECT_GE(span, 20) << c.picture << ": its ends look alike (" << from << ", " << to << ")";
        // Half-way along, the colour is well inside the two ends.
        EXPECT_GE(std::abs(mid - from), span / 4) << c.picture << ": " << from << " " << mid << " " << to;
        EXPECT_GE(std::abs(to - mid), span / 4) << c.picture << ": " << from << " " << mid << " " << to;
    }
}

}  // namespace
