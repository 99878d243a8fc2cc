// No flat bars: home and every popup and screen, drawn at the sizes of
// today's phones, a tablet and a foldable, show no run of whole rows or
// columns of one colour thicker than 2 % of the screen (a letterbox, or art
// that ends before the edge). The pictures stay in screens/flat_bars for
// review. First the scan itself, on pictures made for it.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FlatBands.h"
#include "Screenshot.h"
#include "SdlHandles.h"
#include "harness/HomeHelpers.h"
#include "ui/UIManager.h"

namespace {

using Engine::Sdl::SurfacePtr;
using FlatBandsCheck::FlatBands;
using Velkgame::Core::UIManager;
using Velkgame::Core::UINameCode;

constexpr float Share = 0.02f;

// 200x100 of pixels that differ from their neighbours, with the rows (or
// columns) [first, first + thickness) filled with one colour, that colour
// give or take one in a channel from line to line.
SurfacePtr Picture(bool columns, int first, int thickness)
{
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 100, 200, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const int at = columns ? x : y;
            const bool flat = at >= first && at < first + thickness;
            row[x] = flat ? 0xFF203040u + static_cast<Uint32>(at % 2)
                          : 0xFF000000u | static_cast<Uint32>((x * 37 + y * 91) % 251) << 8;
        }
    }
    return s;
}

TEST(FlatBandsTest, FindsWholeLinesOfOneColourThickerThanTheShare)
{
    const struct {
        bool columns;
        int first, thickness;
        std::size_t found;
    } cases[] = {
        {false, 0, 5, 1},                      // 2.5 % of 200 rows at the top: a bar
        {false, 195, 5, 1},                    // and at the bottom
        {false, 80, 4, 0},                     // 2 %: not thicker than the share
        {true, 40, 3, 1},                      // 3 % of 100 columns
        {true, 0, 2, 0},    {false, 0, 0, 0},  // no flat line at all
    };
    for (const auto& c : cases) {
        const SurfacePtr s = Picture(c.columns, c.first, c.thickness);
        const std::vector<FlatBandsCheck::Band> bands = FlatBands(*s, Share);
        ASSERT_EQ(bands.size(), c.found) << (c.columns ? "columns " : "rows ") << c.first << "+" << c.thickness;
        if (c.found == 0) continue;
        EXPECT_EQ(bands[0].columns, c.columns);
        EXPECT_EQ(bands[0].first, c.first);
        EXPECT_EQ(bands[0].thickness, c.thickness);
    }
    // Two flat runs of different colours side by side are two bands, each
    // too thin here; a run broken by one line with detail is two as well.
    SurfacePtr s = Picture(false, 0, 0);
    for (int y = 10; y < 16; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) row[x] = y < 13 ? 0xFF101010u : 0xFFF0F0F0u;
    }
    EXPECT_TRUE(FlatBands(*s, Share).empty());
}

// Every popup and screen a player can open from home, opened as `--open`
// does (default parameters).
constexpr UINameCode Screens[] = {
    UINameCode::AgreementUI,
    UINameCode::AutoMergeUI,
    UINameCode::BezierRainUI,
    UINameCode::CashLotteryUI,
    UINameCode::CashTaskUI,
    UINameCode::CatGalleryUI,
    UINameCode::CatHelpUI,
    UINameCode::CatLevelUpUI,
    UINameCode::CatSpeicalGalleryUI,
    UINameCode::CatteryUI,
    UINameCode::DepositUI,
    UINameCode::DividendUI,
    UINameCode::DrawPointGetUI,
    UINameCode::GameTaskUI,
    UINameCode::LuckyCatUI,
    UINameCode::LuckyWheelUI,
    UINameCode::MultipleOutputUI,
    UINameCode::NewbeeRPUI,
    UINameCode::OfflineUI,
    UINameCode::QuitConfirmUI,
    UINameCode::RankUI,
    UINameCode::RedPointGetUI,
    UINameCode::RpAwardUI,
    UINameCode::SellCatUI,
    UINameCode::SettingUI,
    UINameCode::SignUI,
    UINameCode::SimpleHelpUI,
    UINameCode::SimpleTipsUI,
    UINameCode::TimeLimitBonusUI,
    UINameCode::UserCenterUI,
    UINameCode::WildCatUI,
    UINameCode::WithdrawHistoryUI,
    UINameCode::WithdrawInfoUI,
    UINameCode::WithdrawPrepareUI,
};

struct ScreenSize {
    int w, h;
};

class FlatBarsTest : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(FlatBarsTest, HomeAndEveryScreenShowNoFlatBar)
{
    const ScreenSize size = GetParam();
    const std::string suffix = std::to_string(size.w) + "x" + std::to_string(size.h);
    const std::filesystem::path dir = std::filesystem::current_path() / "screens" / "flat_bars";
    std::filesystem::create_directories(dir);
    Harness::GameHarness::Options options;
    options.screenWidth = size.w;
    options.screenHeight = size.h;
    Harness::GameHarness game(options);
    Harness::BootToHome(game);
    game.Step(150);  // the newcomer's packet: one of the screens below
    UIManager::CloseAllUI();
    game.Step(10);

    const auto scan = [&](std::string_view name) {
        const std::filesystem::path png = dir / (std::string(name) + "_" + suffix + ".png");
        ASSERT_EQ(Engine::Sdl::RenderScreenshot(png, size.w, size.h), "");
        const SurfacePtr loaded(IMG_Load(png.string().c_str()));
        ASSERT_TRUE(loaded) << IMG_GetError();
        const SurfacePtr shot(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        for (const FlatBandsCheck::Band& band : FlatBands(*shot, Share))
            ADD_FAILURE() << name << " at " << suffix << ": " << FlatBandsCheck::Describe(band);
    };
    if (!UIManager::IsUIOpen(UINameCode::HomeUI)) UIManager::OpenUI(UINameCode::HomeUI);
    game.Step(5);
    scan("HomeUI");
    for (const UINameCode code : Screens) {
        UIManager::OpenUI(code);
        game.Step(45);  // past the popups' opening scale
        EXPECT_TRUE(UIManager::IsUIOpen(code)) << Velkgame::Core::UINameCodeName(code) << " did not open";
        scan(Velkgame::Core::UINameCodeName(code));
        UIManager::CloseAllUI();
        UIManager::OpenUI(UINameCode::HomeUI);
        game.Step(5);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, FlatBarsTest,
                         ::testing::Values(ScreenSize{720, 1280}, ScreenSize{1080, 2400}, ScreenSize{1440, 3200},
                                           ScreenSize{1536, 2048}, ScreenSize{1768, 2208}),
                         [](const ::testing::TestParamInfo<ScreenSize>& param) {
                             return std::to_string(param.param.w) + "x" + std::to_string(param.param.h);
                         });

}  // namespace
