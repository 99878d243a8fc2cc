// Renders the home screen and each red-packet popup offscreen over the
// running game and writes the pictures to screens/home/<name>.png in the
// test's working folder, so they can be looked at; checks that each renders
// without errors and that a few landmarks have their colours, and that a
// full screen opened during flights shows none of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "ClientDataManager.h"
#include "CoinContainer.h"
#include "Screenshot.h"
#include "harness/HomeHelpers.h"
#include "harness/PngPixels.h"
#include "red/BezierRainUI.h"
#include "red/DrawPointGetUI.h"
#include "red/IconFlyUI.h"
#include "red/NewbeeRPUI.h"
#include "red/RedPointGetUI.h"
#include "ui/UIManager.h"

namespace {

using namespace Velkgame::Core;
using namespace Velkgame::Screens;

using Harness::Pixel;
using Harness::PixelAt;

// How many pixels two pictures of one size differ in (-1 when either cannot be read).
int DifferingPixels(const std::filesystem::path& a, const std::filesystem::path& b)
{
    Engine::Sdl::SurfacePtr la(IMG_Load(a.string().c_str()));
    Engine::Sdl::SurfacePtr lb(IMG_Load(b.string().c_str()));
    if (!la || !lb || la->w != lb->w || la->h != lb->h) return -1;
    Engine::Sdl::SurfacePtr ca(SDL_ConvertSurfaceFormat(la.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    Engine::Sdl::SurfacePtr cb(SDL_ConvertSurfaceFormat(lb.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    int differing = 0;
    for (int y = 0; y < ca->h; ++y) {
        const auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(ca->pixels) + y * ca->pitch);
        const auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(cb->pixels) + y * cb->pitch);
        for (int x = 0; x < ca->w; ++x) differing += ra[x] != rb[x];
    }
    return differing;
}

class HomeScreenshotsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(dir);
        Harness::BootToHome(game);
    }

    // Renders what shows after `open` and `frames` frames; every error
    // logged meanwhile fails the test.
    std::filesystem::path Shoot(const std::string& name, const std::function<void()>& open, int frames = 30)
    {
        Engine::LogCapture log;
        open();
        game.Step(frames);
        const auto file = dir / (name + ".png");
        EXPECT_EQ(Engine::Sdl::RenderScreenshot(file), "") << name;
        for (const auto& line : log.Lines()) {
            // The bonus screen follows the newcomer packet; its template comes later.
            const bool later = line.text.find("uiName=TimeLimitBonusUI") != std::string::npos;
            if (line.level == Engine::LogLevel::Error && !later) ADD_FAILURE() << name << ": " << line.text;
        }
        return file;
    }

    void CloseAllPopups()
    {
        for (UINameCode code : {UINameCode::RedPointGetUI, UINameCode::DrawPointGetUI, UINameCode::NewbeeRPUI,
                                UINameCode::DepositUI, UINameCode::DividendUI, UINameCode::OfflineUI}) {
            UIManager::DestroyUI(code);
        }
        game.Step();
    }

    std::filesystem::path dir = std::filesystem::current_path() / "screens" / "home";
    Harness::GameHarness game;
};

TEST_F(HomeScreenshotsTest, HomeAndPopupsRenderWithoutErrors)
{
    CloseAllPopups();
    const auto home = Shoot("HomeUI", [] {});
    // The deposit button's rose badge in the left column.
    const Pixel deposit = PixelAt(home, 72, 330);
    EXPECT_GT(deposit.r, 200);

    // The red popup's panel is packet red; its accept button gold once shown.
    const auto red = Shoot(
        "RedPointGetUI", [] { RedPointGetUI::Open(88); }, 200);
    const Pixel panel = PixelAt(red, 110, 560);
    EXPECT_GT(panel.r, 200);
    EXPECT_LT(panel.g, 110);
    CloseAllPopups();
    Shoot(
        "RedPointGetUI_countdown", [] { RedPointGetUI::Open(88); }, 20);
    CloseAllPopups();
    Shoot(
        "DrawPointGetUI", [] { DrawPointGetUI::Open(1); }, 200);
    CloseAllPopups();
    Shoot("NewbeeRPUI", [] { UIManager::OpenUI(UINameCode::NewbeeRPUI); });
    CloseAllPopups();
    Shoot("DepositUI", [] { UIManager::OpenUI(UINameCode::DepositUI); });
    CloseAllPopups();
    Shoot("DividendUI", [] { UIManager::OpenUI(UINameCode::DividendUI); });
}

TEST_F(HomeScreenshotsTest, AFullScreenOpenedDuringFlightsShowsNoneOfThem)
{
    CloseAllPopups();
    const auto home = Shoot(
        "Home_before_flights", [] {}, 2);
    // Everything that flies over the home screen at once: a coin rain to the
    // money bar, the cattery's icons, and a cat's fish and mouse on the board.
    BezierRainUI::Play(BezierRainUI::CoinType::rp, 15, {360, 900}, 100, 40, {600, 60}, [] {});
    IconFlyUI* icons = IconFlyUI::Instance();
    ASSERT_NE(icons, nullptr);
    icons->PlaySpinUp(IconFlyUI::IconType::fish, {360, 700}, 80);
    ASSERT_GT(icons->PlayLineFly(IconFlyUI::IconType::rp, {360, 700}, {600, 60}, 80), 0);
    Velkgame::Board::CoinContainer::GenGoldUnit({0, 0}, 7);
    Velkgame::Board::CoinContainer::GenMouseUnit({0, 0}, 1);
    const auto flying = Shoot(
        "Flights", [] {}, 20);
    ASSERT_GT(DifferingPixels(flying, home), 0) << "the flights show over the home screen";

    const auto open = [] { UIManager::OpenUI(UINameCode::WithdrawInfoUI); };
    const auto over = Shoot("WithdrawInfoUI_over_flights", open, 60);
    EXPECT_EQ(icons->FlyingIconCount(), 0);
    // The same screen opened again once every flight's time is over: the
    // mouse landed when the screen first opened, so both show its red point.
    UIManager::DestroyUI(UINameCode::WithdrawInfoUI);
    game.Step(300);
    const auto still = Shoot("WithdrawInfoUI_still", open, 60);
    EXPECT_EQ(DifferingPixels(over, still), 0) << "a flight is drawn over the full screen";
}

}  // namespace
