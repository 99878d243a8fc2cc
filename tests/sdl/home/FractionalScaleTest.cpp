// The home screen with a popup open, drawn at a fractional scale (a 1200x900
// window: 0.703 output pixels per design pixel) after 300 frames, shows no
// thin line that the 720x1280 picture, scaled the same, does not show: the
// seams of pictures cut into pieces (nine slices) would be such lines.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "DesignSpace.h"
#include "Screenshot.h"
#include "SdlBackend.h"
#include "SdlHandles.h"
#include "harness/HomeHelpers.h"

namespace {

using Engine::Sdl::SurfacePtr;

SurfacePtr LoadArgb(const std::filesystem::path& png)
{
    SurfacePtr loaded(IMG_Load(png.string().c_str()));
    if (!loaded) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

int Channel(const SDL_Surface& s, int x, int y, int shift)
{
    const auto* row = static_cast<const Uint8*>(s.pixels) + y * s.pitch;
    return static_cast<int>((reinterpret_cast<const Uint32*>(row)[x] >> shift) & 0xFF);
}

// How far the pixel stands out from both neighbours along `step`, in the
// same direction (a ridge one pixel wide); 0 when it does not.
int Ridge(const SDL_Surface& s, int x, int y, int dx, int dy)
{
    int before = 0, after = 0;
    for (const int shift : {16, 8, 0}) {
        const int c = Channel(s, x, y, shift);
        before += c - Channel(s, x - dx, y - dy, shift);
        after += c - Channel(s, x + dx, y + dy, shift);
    }
    if ((before > 0) != (after > 0)) return 0;
    return std::min(std::abs(before), std::abs(after));
}

struct Line {
    bool vertical;
    int at;  // the column or row
};

// Columns and rows inside `area` along which a ridge runs for at least
// `length` pixels.
std::vector<Line> ThinLines(const SDL_Surface& s, const SDL_Rect& area, int length)
{
    constexpr int Contrast = 24;
    std::vector<Line> lines;
    for (const bool vertical : {true, false}) {
        const int across = vertical ? area.w : area.h;
        const int along = vertical ? area.h : area.w;
        for (int i = 1; i + 1 < across; ++i) {
            int run = 0, longest = 0;
            for (int j = 0; j < along; ++j) {
                const int x = vertical ? area.x + i : area.x + j;
                const int y = vertical ? area.y + j : area.y + i;
                run = Ridge(s, x, y, vertical ? 1 : 0, vertical ? 0 : 1) >= Contrast ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            if (longest >= length) lines.push_back({vertical, vertical ? area.x + i : area.y + i});
        }
    }
    return lines;
}

TEST(FractionalScaleTest, APopupAtAFractionalScaleShowsNoLineTheDesignDoesNot)
{
    const std::filesystem::path dir = std::filesystem::current_path() / "screens" / "fractional_scale";
    std::filesystem::create_directories(dir);
    Harness::GameHarness::Options options;
    options.screenWidth = 1200;
    options.screenHeight = 900;
    Harness::GameHarness game(options);
    Harness::BootToHome(game);
    Velkgame::Core::UIManager::OpenUI(Velkgame::Core::UINameCode::SettingUI);
    game.Step(300);
    ASSERT_TRUE(Velkgame::Core::UIManager::IsUIOpen(Velkgame::Core::UINameCode::SettingUI));
    // The design space of a 1200x900 screen, drawn at one output pixel a design pixel.
    const Engine::Vec2 size = Engine::DesignSpace::ForScreen(1200, 900);
    ASSERT_EQ(Engine::Sdl::RenderScreenshot(dir / "design.png", static_cast<int>(size.x), static_cast<int>(size.y)),
              "");
    ASSERT_EQ(Engine::Sdl::RenderScreenshot(dir / "1200x900.png", 1200, 900), "");

    const SurfacePtr design = LoadArgb(dir / "design.png");
    const SurfacePtr shot = LoadArgb(dir / "1200x900.png");
    ASSERT_TRUE(design && shot);
    // The design picture scaled to where the 1200x900 picture shows it.
    const Engine::Rect v = Engine::DesignSpace::Viewport(1200, 900);
    const SDL_Rect area{static_cast<int>(std::ceil(v.x)) + 2, 2, static_cast<int>(v.w) - 4, 900 - 4};
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, 1200, 900, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Rect to{static_cast<int>(std::lround(v.x)), 0, static_cast<int>(std::lround(v.w)), 900};
    ASSERT_EQ(SDL_SoftStretchLinear(design.get(), nullptr, scaled.get(), &to), 0) << SDL_GetError();

    constexpr int Length = 40;
    const std::vector<Line> expected = ThinLines(*scaled, area, Length / 2);
    for (const Line& line : ThinLines(*shot, area, Length)) {
        bool inDesign = false;
        for (const Line& e : expected) inDesign |= e.vertical == line.vertical && std::abs(e.at - line.at) <= 1;
        EXPECT_TRUE(inDesign) << (line.vertical ? "a vertical line at x " : "a horizontal line at y ") << line.at;
    }
}

}  // namespace
