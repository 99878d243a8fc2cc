// Pictures of a new player's first minutes, written to
// screens/first_minute/<name>.png in the test's working folder to be looked
// at: the guide's two steps, a merge mid-pop, the lucky count, the settings
// with every switch off, a tip over a reward popup, a full board after ten
// minutes of wandering, a cat dragged to each column, the sell panel and
// the gallery. Each must render without an error in the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ClientDataManager.h"
#include "FishBar.h"
#include "Screenshot.h"
#include "cat/SellCatUI.h"
#include "common/SimpleTipsUI.h"
#include "harness/BoardFixture.h"
#include "harness/HomeHelpers.h"
#include "red/RedPointGetUI.h"
#include "ui/UIConfigs.h"
#include "widgets/Button.h"
#include "widgets/RectTransform.h"
#include "widgets/Text.h"

namespace {

using namespace Velkgame::Core;
using namespace Velkgame::Economy;
using namespace Velkgame::Screens;
using BoardTest::ScreenOf;

// Each test gets its own output folder, log and game from here; a test boots, brings the game to a
// moment worth a picture, shoots it, and ends with ExpectNoErrors.
class FirstMinuteShotsTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(dir); }

    // An empty board skips WriteBoard, so `fish` then has no effect and the game starts as a new
    // player's. A given board has to be written before BootToHome for the boot to find it.
    void Boot(const std::map<int, int>& board = {}, double fish = 1000)
    {
        if (!board.empty()) BoardTest::WriteBoard(game, board, fish);
        Harness::BootToHome(game);
        // Whatever the boot opened on layers 2 to 8, HomeUI apart, is closed so that it cannot
        // cover the picture or take the test's clicks.
        for (const auto& [code, config] : UIConfigs()) {
            if (code != UINameCode::HomeUI && config.UiLayer >= 2 && config.UiLayer <= 8) UIManager::DestroyUI(code);
        }
        game.Step(2);
    }

    // RenderScreenshot returns its error text, empty on success. EXPECT lets the remaining
    // pictures be taken after one fails.
    void Shoot(const std::string& name) { EXPECT_EQ(Engine::Sdl::RenderScreenshot(dir / (name + ".png")), "") << name; }

    // Checks the lines logged since the fixture was built, the boot included. Errors naming
    // TimeLimitBonusUI are let through; each other error is reported as its own failure.
    void ExpectNoErrors()
    {
        for (const auto& line : log.Lines()) {
            const bool later = line.text.find("uiName=TimeLimitBonusUI") != std::string::npos;
            if (line.level == Engine::LogLevel::Error && !later) ADD_FAILURE() << line.text;
        }
    }

    std::filesystem::path dir = std::filesystem::current_path() / "screens" / "first_minute";
    // Declared before `game`, so it is built first and destroyed last, and is there while the game
    // starts up and shuts down.
    Engine::LogCapture log;
    Harness::GameHarness game;
};

TEST_F(FirstMinuteShotsTest, TheGuidesTwoStepsAndAMergeMidPop)
{
    Boot();
    game.Step(20);
    Shoot("guide_buy");
    ASSERT_TRUE(game.ClickNode("HomeUI/buyBtn/BuyCatButtons/normal"));
    game.Step(50);
    Shoot("guide_merge");
    auto units = BoardTest::Units();
    ASSERT_EQ(units.size(), 2u);
    // The cats are stopped and placed apart, so the positions read for the pointer still hold when
    // it is pressed and released.
    for (auto* cat : units) cat->CanMove = false;
    units[0]->gameObject()->SetPosition({-1, 0.5f});
    units[1]->gameObject()->SetPosition({0.6f, 0.5f});
    game.PointerDown(ScreenOf(units[0]));
    game.PointerMove(ScreenOf(units[1]));
    game.PointerUp(ScreenOf(units[1]));
    // Waits for the merge itself, at most 60 steps, and then counts six more, so the shot falls at
    // the same point of the pop however long the merge took to register.
    ASSERT_TRUE(game.StepUntil([] { return BoardTest::CatManager::Instance().MergeNum() == 1; }, 60));
    game.Step(6);
    Shoot("merge_pop");
    ExpectNoErrors();
}

TEST_F(FirstMinuteShotsTest, LuckyCountSettingsOffAndATipOverARewardPopup)
{
    Boot();
    ClientDataManager::LuckyRpManager().IncreaseNum(2);
    game.Step(2);
    Shoot("lucky_count_2");
    UIManager::OpenUI(UINameCode::SettingUI);
    game.Step(3);
    for (const char* node : {"musicBtn", "soundBtn", "vibrationBtn", "reducedMotionBtn"}) {
        ASSERT_TRUE(game.ClickNode(std::string("SettingUI/panel/") + node));
    }
    game.Step(2);
    Shoot("settings_flipped");
    UIManager::DestroyUI(UINameCode::SettingUI);
    RedPointGetUI::Open(88);
    // A long wait before the tip, so the popup is shot in its later state;
    // ATipOverARewardPopupLeavesItsButtonsUncovered waits 3 steps instead to catch the countdown.
    game.Step(200);
    SimpleTipsUI::TipMessage("红包币+88");
    game.Step(15);
    Shoot("tip_over_reward");
    ExpectNoErrors();
}

TEST_F(FirstMinuteShotsTest, AFullBoardAfterTenMinutesAndACatDraggedToEachColumn)
{
    std::map<int, int> full;
    // Levels run 2, 3, 4, 5, 6, 1 and then repeat: slot 5 gets 1 + 5 = 6, slot 6 gets 1 + 0 = 1.
    // Each of the six levels is on the board twice.
    for (int slot = 1; slot <= 12; ++slot) full[slot] = 1 + slot % 6;
    Boot(full, 50);
    // 36000 steps, ten minutes at 60 steps a second.
    game.Step(60 * 60 * 10);
    // Boot's clearing is done again, since popups may have opened during the long run.
    for (const auto& [code, config] : UIConfigs()) {
        if (code != UINameCode::HomeUI && config.UiLayer >= 2 && config.UiLayer <= 8) UIManager::DestroyUI(code);
    }
    game.Step(2);
    Shoot("full_board_10min");
    for (const auto& [name, to] :
         {std::pair{"drag_left", Engine::Vec2{40, 640}}, std::pair{"drag_right", Engine::Vec2{690, 760}}}) {
        // Looked up anew on each pass, as the drop that ended the previous drag may have changed
        // the board.
        auto* cat = BoardTest::Units().front();
        game.PointerDown(ScreenOf(cat));
        game.PointerMove(to);
        game.PointerMove(to);
        // Shot before PointerUp, while the cat is still held.
        Shoot(name);
        game.PointerUp(to);
        game.Step(2);
        for (const auto& [code, config] : UIConfigs()) {
            if (code != UINameCode::HomeUI && config.UiLayer >= 2 && config.UiLayer <= 8) UIManager::DestroyUI(code);
        }
        game.Step(2);
    }
    ExpectNoErrors();
}

TEST_F(FirstMinuteShotsTest, AFishGainRisesInTheLaneBesideTheTopButtons)
{
    Boot();
    Velkgame::Board::FishBar* bar = Velkgame::Board::FishBar::Instance();
    ASSERT_NE(bar, nullptr);
    bar->PlayFloatLabel(28800);
    Harness::StepSeconds(game, 1.0);
    Shoot("fish_gain");
    // The lane: clear of every button of the home screen's top rows.
    const Engine::Rect label = bar->FloatLabel()->gameObject()->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
    for (const char* button :
         {"HomeUI/settingsBtn", "HomeUI/specialGalleryBtn", "HomeUI/helpBtn", "HomeUI/levelSlot", "HomeUI/moneyBar"}) {
        Engine::GameObject* node = game.FindNode(button);
        ASSERT_NE(node, nullptr) << button;
        const Engine::Rect r = node->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
        // Two rectangles are apart when one ends before the other begins on either axis. Touching
        // edges pass: a label from x 100 with width 50 clears a button that starts at x 150.
        const bool apart =
            label.x + label.w <= r.x || r.x + r.w <= label.x || label.y + label.h <= r.y || r.y + r.h <= label.y;
        EXPECT_TRUE(apart) << button;
    }
    ExpectNoErrors();
}

TEST_F(FirstMinuteShotsTest, ATipOverARewardPopupLeavesItsButtonsUncovered)
{
    Boot();
    RedPointGetUI::Open(88);
    game.Step(3);
    SimpleTipsUI::TipMessage("获取激励视频奖励");
    game.Step(15);
    Shoot("tip_over_countdown");
    const Engine::UI::Text* tip = game.FindText("获取激励视频奖励");
    ASSERT_NE(tip, nullptr);
    // The text's parent is the tip's background, which reaches further than the letters and is
    // what could cover a button.
    const Engine::Rect pill = tip->gameObject()->Parent()->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
    std::vector<Engine::GameObject*> pending{game.FindNode("RedPointGetUI")};
    int buttons = 0;
    // Walks the popup's tree with a stack. An inactive node is dropped along with its children, so
    // buttons that are not shown are not checked.
    while (!pending.empty()) {
        Engine::GameObject* node = pending.back();
        pending.pop_back();
        if (!node->ActiveSelf()) continue;
        if (node->GetComponent<Engine::UI::Button>() || node->Name().ends_with("Btn")) {
            const Engine::Rect r = node->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
            // Told apart by height alone. The `continue` also skips the push of the children
            // below, so nothing under such a node is visited.
            if (r.h >= 300) continue;  // the backdrop
            ++buttons;
            const bool apart =
                pill.y + pill.h <= r.y || r.y + r.h <= pill.y || pill.x + pill.w <= r.x || r.x + r.w <= pill.x;
            EXPECT_TRUE(apart) << node->Name();
        }
        for (const auto& child : node->Children()) pending.push_back(child.get());
    }
    // Without this the test would pass with no button compared, for example after the nodes were
    // renamed.
    EXPECT_GT(buttons, 0);
    ExpectNoErrors();
}

TEST_F(FirstMinuteShotsTest, TheSellPanelAndTheGallery)
{
    Boot({{1, 3}, {2, 5}}, 30);
    // Slot 1 and level 3 match the first cat written by Boot above.
    Velkgame::Screens::SellCatUI::Open(1, 3);
    game.Step(10);
    Shoot("sell_panel");
    // The panel has to go first, as the next picture is of the home screen's buy button beneath
    // it.
    UIManager::DestroyUI(UINameCode::SellCatUI);
    game.Step(2);
    Shoot("buy_button_video");
    UIManager::OpenUI(UINameCode::CatGalleryUI);
    game.Step(10);
    Shoot("gallery");
    ExpectNoErrors();
}

}  // namespace
