// The home screen on a phone with a notch: the soft band behind the money
// bars is a background, so it runs up under the top inset instead of
// starting at it, where its edge drew a line across the room's wall and
// window.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Screenshot.h"
#include "SdlHandles.h"
#include "harness/GameHarness.h"
#include "harness/HomeHelpers.h"
#include "ui/UIManager.h"

namespace {

// The row's median colour: the wall's, whatever its dots or a picture
// cover of it.
std::array<int, 3> RowMedian(const SDL_Surface& shot, int y)
{
    std::array<std::vector<int>, 3> channels;
    for (int x = 0; x < shot.w; ++x) {
        const auto* p = static_cast<const Uint8*>(shot.pixels) + y * shot.pitch + 4 * x;
        for (int c = 0; c < 3; ++c) channels[c].push_back(p[c]);
    }
    std::array<int, 3> median{};
    for (int c = 0; c < 3; ++c) {
        std::nth_element(channels[c].begin(), channels[c].begin() + shot.w / 2, channels[c].end());
        median[c] = channels[c][shot.w / 2];
    }
    return median;
}

TEST(TopInsetTest, TheBandBehindTheBarsShowsNoEdgeAtTheTopInset)
{
    constexpr int ShotWidth = 1080, ShotHeight = 2400, Inset = 120;
    Harness::GameHarness::Options options;
    options.screenWidth = ShotWidth;
    options.screenHeight = ShotHeight;
    options.safeTop = Inset;
    Harness::GameHarness game(options);
    Harness::BootToHome(game);
    game.Step(150);
    using Velkgame::Core::UIManager;
    UIManager::CloseAllUI();
    if (!UIManager::IsUIOpen(Velkgame::Core::UINameCode::HomeUI)) UIManager::OpenUI(Velkgame::Core::UINameCode::HomeUI);
    game.Step(10);

    const std::filesystem::path dir = std::filesystem::current_path() / "screens" / "top_inset";
    std::filesystem::create_directories(dir);
    const std::filesystem::path png = dir / "home_1080x2400_top120.png";
    ASSERT_EQ(Engine::Sdl::RenderScreenshot(png, ShotWidth, ShotHeight), "");
    const Engine::Sdl::SurfacePtr loaded(IMG_Load(png.string().c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    const Engine::Sdl::SurfacePtr shot(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));

    // Just above and just below the inset's edge, where the band's edge was.
    const std::array<int, 3> above = RowMedian(*shot, Inset - 2);
    const std::array<int, 3> below = RowMedian(*shot, Inset + 1);
    for (int c = 0; c < 3; ++c) {
        EXPECT_LE(std::abs(above[c] - below[c]), 4)
            << "channel " << c << ": " << above[c] << " above the inset, " << below[c] << " below";
    }
}

}  // namespace
