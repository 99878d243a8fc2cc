// Renders every cat panel, gallery and home widget offscreen over the
// running game and writes the pictures to cat_panels/<name>.png in the
// test's working folder, so anyone can look at them; each must render
// without an error in the log (a missing node, picture or template).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "AwardUtils.h"
#include "CatManager.h"
#include "ClientDataManager.h"
#include "GameObject.h"
#include "Screenshot.h"
#include "cat/BoosterButton.h"
#include "cat/BoosterUI.h"
#include "cat/BuyCatButtons.h"
#include "cat/CatGalleryUI.h"
#include "cat/CatHelpUI.h"
#include "cat/CatLevelButton.h"
#include "cat/CatLevelUpUI.h"
#include "cat/CatSpeicalGalleryUI.h"
#include "cat/CatteryUI.h"
#include "cat/LuckyCatUI.h"
#include "cat/OfflineUI.h"
#include "cat/RpAwardUI.h"
#include "cat/SellCatUI.h"
#include "cat/WildCatUI.h"
#include "harness/PanelHelpers.h"
#include "ui/UIManager.h"
#include "widgets/RectTransform.h"

namespace {

using namespace Velkgame;
using Screens::RpAwardUI;

// Opens each panel in a booted game, lets it run for some frames, saves a picture and fails on any
// error logged meanwhile. Both tests go through Shoot, which clears the interface first, so
// pictures don't build on each other's panels. The game state is not reset between shots, so cats
// added or counts raised earlier in a test remain for later ones.
class CatPanelShotsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(dir);
        Harness::BootToBoard(game);
    }

    void Shoot(const std::string& name, const std::function<void()>& open, int frames = 30)
    {
        // The old interface goes, and one frame runs, before the log capture starts, so errors
        // from that clean-up aren't blamed on this picture.
        Core::UIManager::DestroyAll();
        game.Step();
        Engine::LogCapture log;
        open();
        // The frames run after opening and before the picture, so work the panel spreads over
        // frames shows in it, and its errors are captured too.
        game.Step(frames);
        // An empty string means success; otherwise the returned text appears in the failure. The
        // check doesn't stop the test, so the remaining panels are still rendered.
        EXPECT_EQ(Engine::Sdl::RenderScreenshot(dir / (name + ".png")), "") << name;
        for (const auto& line : log.Lines()) {
            if (line.level == Engine::LogLevel::Error) ADD_FAILURE() << name << ": " << line.text;
        }
    }

    std::filesystem::path dir = std::filesystem::current_path() / "cat_panels";
    Harness::GameHarness game;
};

TEST_F(CatPanelShotsTest, EveryPanelRendersWithoutErrors)
{
    auto& cats = Cat::CatManager::Instance();
    // Added before any panel opens; the same numbers, 5 and 31, are passed to the two CatLevelUpUI
    // shots below.
    cats.AddNewCat(5);
    cats.AddNewCat(31);
    Shoot("SellCatUI", [] { Screens::SellCatUI::Open(2, 5); });
    Shoot("WildCatUI", [] { Screens::WildCatUI::Open(3); });
    Shoot("LuckyCatUI", [] { Screens::LuckyCatUI::Open(); });
    Shoot("OfflineUI", [] { Screens::OfflineUI::Open(); });
    Shoot("AutoMergeUI", [] { Screens::AutoMergeUI::Open(); });
    Shoot("MultipleOutputUI", [] { Screens::MultipleOutputUI::Open(); });
    Shoot("CatLevelUpUI", [] { Screens::CatLevelUpUI::Open(5); });
    Shoot("CatLevelUpUI_special", [] { Screens::CatLevelUpUI::Open(31); });
    Shoot("CatteryUI", [] { Screens::CatteryUI::Open(); });
    Shoot("RpAwardUI_levelUp", [] {
        RpAwardUI::Open(RpAwardUI::RpAwardUIType::LevelUp, Tables::AwardUtils::TableItem_level_up_rp().Id, 5);
    });
    Shoot("RpAwardUI_lucky", [] {
        // Raised inside the callback, just before the panel opens, so the count is already up when
        // the panel is built.
        Economy::ClientDataManager::LuckyRpManager().IncreaseNum(1);
        RpAwardUI::Open(RpAwardUI::RpAwardUIType::Lucky, Tables::AwardUtils::TableItem_lucky_rp().Id, 0);
    });
    Shoot("CatGalleryUI", [] { Screens::CatGalleryUI::Open(); });
    Shoot("CatSpeicalGalleryUI", [] { Screens::CatSpeicalGalleryUI::Open(); });
    Shoot("CatHelpUI", [] { Screens::CatHelpUI::Open(); });
}

TEST_F(CatPanelShotsTest, HomeWidgetsRenderWithoutErrors)
{
    Shoot("HomeWidgets", [] {
        // Looked up inside the callback because Shoot has just destroyed the previous interface; a
        // pointer taken earlier could be stale.
        Engine::GameObject* root = Core::UIManager::UIRoot()->GetChild(1);
        auto place = [](Engine::GameObject* widget, Engine::Vec2 at) {
            if (!widget) return;
            widget->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition(at);
        };
        // Each widget is placed by hand so that they don't cover one another; a Mount that returns
        // null is passed over.
        if (auto* buy = Screens::BuyCatButtons::Mount(root)) place(buy->gameObject(), {0, 480});
        if (auto* level = Screens::CatLevelButton::Mount(root)) place(level->gameObject(), {-200, -520});
        if (auto* automerge = Screens::AutoMergeCatButton::Mount(root)) place(automerge->gameObject(), {-260, 300});
        if (auto* doubled = Screens::MultipleOutputCatButton::Mount(root)) place(doubled->gameObject(), {260, 300});
        // Started after the widgets are mounted, so the frames before the picture run with auto
        // merge on.
        Cat::CatManager::Instance().StartAutoMerge();
    });
}

}  // namespace
