// Renders each screen of the login and common folders offscreen over the
// running game and writes the pictures to screens/<name>.png in the test's
// working folder, so anyone can look at them; checks that each renders
// without errors and that a few landmarks have the palette's colours.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Scene.h"
#include "Screenshot.h"
#include "SdkManager.h"
#include "common/SimpleHelpUI.h"
#include "common/SimpleTipsUI.h"
#include "harness/GameHarness.h"
#include "harness/PngPixels.h"
#include "login/AgreementUI.h"
#include "login/LoadingPageUI.h"
#include "ui/UIManager.h"

namespace {

using namespace Velkgame::Core;
using namespace Velkgame::Host;
using namespace Velkgame::Screens;

using Harness::Pixel;
using Harness::PixelAt;

class ScreenShotsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(dir);
        game.Boot();
        ASSERT_TRUE(game.StepUntil([] { return Engine::SceneManager::ActiveScene().Name() == "game"; }));
        game.Step(2);
    }

    // Shows one screen alone, lets it settle and writes its picture.
    std::filesystem::path Shoot(const std::string& name, const std::function<void()>& open, int frames = 30)
    {
        UIManager::DestroyAll();
        game.Step();
        open();
        game.Step(frames);
        const auto file = dir / (name + ".png");
        Engine::LogCapture log;
        EXPECT_EQ(Engine::Sdl::RenderScreenshot(file), "") << name;
        for (const auto& line : log.Lines()) {
            if (line.level == Engine::LogLevel::Error) ADD_FAILURE() << name << ": " << line.text;
        }
        return file;
    }

    std::filesystem::path dir = std::filesystem::current_path() / "screens";
    Harness::GameHarness game;
};

TEST_F(ScreenShotsTest, EveryScreenRendersWithoutErrors)
{
    const auto login = Shoot("LoginUI", [] { SdkManager::FakeLogout(); });
    // The login button is orange, the background cream.
    const Pixel button = PixelAt(login, 360, static_cast<int>(1280 * 0.72));
    EXPECT_GT(button.r, 230);
    EXPECT_LT(button.b, 120);
    const Pixel background = PixelAt(login, 20, 640);
    EXPECT_GT(background.r, 240);
    EXPECT_GT(background.g, 210);

    Shoot("AgreementUI_user", [] { AgreementUI::Open(AgreementUI::TextType::user); });
    Shoot("AgreementUI_privacy", [] { AgreementUI::Open(AgreementUI::TextType::privacy); });
    Shoot("LoadingMaskUI", [] { UIManager::OpenUI(UINameCode::LoadingMaskUI); });
    Shoot(
        "LoadingPageUI", [] { LoadingPageUI::FakeLoading(0, 0.9f, 1, false); }, 40);
    Shoot("SettingUI", [] { UIManager::OpenUI(UINameCode::SettingUI); });
    Shoot("UserCenterUI", [] { UIManager::OpenUI(UINameCode::UserCenterUI); });
    Shoot("SimpleHelpUI", [] { SimpleHelpUI::OpenHelpPanel(SimpleHelpUI::HelpIdEnum::PowerGet); });
    const auto tip =
        Shoot("SimpleTipsUI", [] { SimpleTipsUI::TipMessage("请先阅读并同意《用户协议》和《隐私条款》"); });
    // The tip's dark pill sits low on the screen, under the amounts a reward
    // popup shows in its middle, and above the buy button.
    const Pixel pill = PixelAt(tip, 360, 1046);
    EXPECT_LT(pill.r, 120);
}

}  // namespace
