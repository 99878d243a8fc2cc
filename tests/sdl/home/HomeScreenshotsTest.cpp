// Renders the home screen and each red-packet popup offscreen over the
// running game and writes the pictures to screens/home/<name>.png in the
// test's working folder, so they can be looked at; checks that each renders
// without errors and that a few landmarks have their colours.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "ClientDataManager.h"
#include "Screenshot.h"
#include "harness/HomeHelpers.h"
#include "harness/PngPixels.h"
#include "red/DrawPointGetUI.h"
#include "red/NewbeeRPUI.h"
#include "red/RedPointGetUI.h"
#include "ui/UIManager.h"

namespace {

using namespace Velkgame::Core;
using namespace Velkgame::Screens;

using Harness::Pixel;
using Harness::PixelAt;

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

}  // namespace
