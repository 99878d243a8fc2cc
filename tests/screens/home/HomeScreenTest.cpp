// The whole home screen through the real start-up: every entry button is
// there and the disabled ones hide, the cat widgets are mounted, the
// offline award opens when it is due, and the settings, gallery and help
// buttons.
#include <gtest/gtest.h>

#include "ClientDataManager.h"
#include "GameObject.h"
#include "cat/BuyCatButtons.h"
#include "cat/CatLevelButton.h"
#include "harness/HomeHelpers.h"
#include "home/MoneyBar.h"
#include "timer/TimerExecuter.h"

namespace {

using namespace Velkgame::Core;
using namespace Velkgame::Screens;

// A missing node gives false just as a hidden one does, so this helper suits checks that something
// is shown. To prove that a button exists but is hidden, look up the node itself.
bool Shown(const Harness::GameHarness& game, const std::string& path)
{
    Engine::GameObject* node = game.FindNode(path);
    return node && node->ActiveInHierarchy();
}

TEST(HomeScreenTest, CarriesEveryEntryButtonAndTheCatWidgets)
{
    Harness::GameHarness game;
    Harness::BootToHome(game);
    for (const char* shown : {"depositBtn", "signBtn", "luckyWheelBtn", "cashLotteryBtn", "receiveRPBtn",
                              "timeLimitBonusBtn", "cashTaskBtn", "gameTaskBtn", "luckyRPBtn", "drawPointBtn",
                              "skyRegion", "moneyBar", "fishBar", "settingsBtn", "specialGalleryBtn", "helpBtn"}) {
        EXPECT_TRUE(Shown(game, std::string("HomeUI/") + shown)) << shown;
    }
    for (const char* hidden : {"dividendBtn", "rankBtn", "goldEggBtn", "trialTaskBtn"}) {
        Engine::GameObject* node = game.FindNode(std::string("HomeUI/") + hidden);
        ASSERT_NE(node, nullptr) << hidden;
        // ActiveSelf reads the button's own switch, so a button hidden merely because a parent is
        // inactive would fail here.
        EXPECT_FALSE(node->ActiveSelf()) << hidden;
    }
    EXPECT_NE(MoneyBar::Instance(), nullptr);
    EXPECT_NE(game.FindNode("HomeUI/buyBtn")->GetComponentInChildren<Velkgame::Screens::BuyCatButtons>(), nullptr);
    EXPECT_NE(game.FindNode("HomeUI/levelSlot")->GetComponentInChildren<Velkgame::Screens::CatLevelButton>(), nullptr);
    // Template and binding problems are read from the log of the whole start-up. ADD_FAILURE
    // doesn't end the test, so one run reports every matching line.
    for (const auto& line : game.Log().Lines()) {
        for (const char* problem : {"[UITemplate]", "template has no", "no UIBase Attached", "cannot find widget"}) {
            if (line.text.find(problem) != std::string::npos) ADD_FAILURE() << line.text;
        }
    }
}

TEST(HomeScreenTest, OfflineAwardOpensOnEntryWhenDue)
{
    // Both games below use this folder, so the second start reads what the first one saved. It is
    // declared outside the inner block to outlive both.
    const Harness::KeptDataDir dir;
    const Engine::Ticks start = Engine::ToTicks({2026, 12, 22, 10, 0, 0});
    {
        Harness::GameHarness game(dir.At(start));
        Harness::BootToHome(game);
        game.Step(30);
        EXPECT_FALSE(UIManager::IsUIOpen(UINameCode::OfflineUI)) << "a first start has no offline time";
        // The time record is saved every minute of play.
        Harness::StepSeconds(game, static_cast<int>(Velkgame::Core::TimerExecuter::SaveCoolDownSec) + 1);
    }
    // Three hours in ticks of 100 ns: 3 * 3600 * 10000000 = 108000000000. The LL suffix matters,
    // because the product doesn't fit in a 32-bit int.
    Harness::GameHarness later(dir.At(start + 3LL * 3600 * 10000000));
    Harness::BootToHome(later);
    EXPECT_NE(Harness::WaitForScreen<UIBase>(later, UINameCode::OfflineUI), nullptr);
}

TEST(HomeScreenTest, ToolButtonsOpenSettingsGalleryAndHelp)
{
    Harness::GameHarness game;
    Harness::BootToHome(game);
    struct Case {
        const char* button;
        UINameCode opens;
    };
    for (const Case& c : {Case{"HomeUI/settingsBtn", UINameCode::SettingUI},
                          Case{"HomeUI/specialGalleryBtn", UINameCode::CatSpeicalGalleryUI},
                          Case{"HomeUI/helpBtn", UINameCode::CatHelpUI}}) {
        ASSERT_TRUE(game.ClickNode(c.button)) << c.button;
        EXPECT_NE(Harness::WaitForScreen<UIBase>(game, c.opens), nullptr) << c.button;
        // Each opened screen is removed, with a frame to settle, so the next button is pressed on
        // the bare home screen.
        UIManager::DestroyUI(c.opens);
        game.Step();
    }
}

}  // namespace
