// The loading, settings, help, user-centre and tips screens over the running
// game, with the real templates: what the player sees and what is stored.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "Scene.h"
#include "Strings.h"
#include "audio/SettingManager.h"
#include "common/SettingUI.h"
#include "common/SimpleHelpUI.h"
#include "common/SimpleTipsUI.h"
#include "harness/GameHarness.h"
#include "login/LoadingMaskUI.h"
#include "login/LoadingPageUI.h"
#include "ui/UIManager.h"
#include "widgets/ProgressBar.h"
#include "widgets/RectTransform.h"
#include "widgets/Text.h"

namespace {

using namespace Velkgame::Core;
using namespace Velkgame::Screens;

// Boots the real game for each test, opens screens over the scene "game", clicks nodes by path,
// then compares what the widgets show with what the managers and records hold. Game time advances
// by Step, with about 60 steps to a second, so the step counts below stand for durations. The
// fixture's helpers read a widget afresh on each call, so they can be asked again after a click.
// The last test builds its own harnesses instead of using the fixture, because it needs two games
// in turn over one data folder.
class CommonScreensTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes the test framework skip the test body, so the tests can rely on
    // the scene being "game".
    void SetUp() override
    {
        game.Boot();
        ASSERT_TRUE(game.StepUntil([] { return Engine::SceneManager::ActiveScene().Name() == "game"; }));
        game.Step(2);
    }
    // ASSERT needs a void function and on failure leaves only this helper. The test that called it
    // carries on, with the failure recorded.
    void Open(UINameCode code)
    {
        UIManager::OpenUI(code);
        ASSERT_TRUE(game.StepUntil([code] { return UIManager::IsUIOpen(code); }, 10));
    }
    // A missing node answers "<missing>", so a wrong path fails as a readable comparison instead
    // of a crash. A node that is found must carry a Text.
    std::string TextAt(std::string_view path) const
    {
        Engine::GameObject* node = game.FindNode(path);
        return node ? node->GetComponent<Engine::UI::Text>()->text() : "<missing>";
    }
    // There is no check for a missing node here: the settings screen must be open and the button
    // must have a child named "handle".
    float HandleX(const char* button) const
    {
        return game.FindNode(std::string("SettingUI/panel/") + button + "/handle")
            ->GetComponent<Engine::UI::RectTransform>()
            ->anchoredPosition()
            .x;
    }
    // The state word of a switch and which side of the track it sits on.
    std::pair<std::string, float> State(const char* button) const
    {
        Engine::GameObject* state = game.FindNode(std::string("SettingUI/panel/") + button + "/stateTxt");
        if (!state) return {"<missing>", 0};
        return {state->GetComponent<Engine::UI::Text>()->text(),
                state->GetComponent<Engine::UI::RectTransform>()->anchoredPosition().x};
    }

    Harness::GameHarness game;
};

TEST_F(CommonScreensTest, SettingsShowTheSwitchesAndFlipThem)
{
    // Set before the screen opens, so the first picture has to come from the stored setting. Sound
    // is left alone and shows its default, on.
    SettingManager::SetIsMusicOn(false);
    Open(UINameCode::SettingUI);
    EXPECT_EQ(HandleX("musicBtn"), 40);  // off: right
    EXPECT_EQ(HandleX("soundBtn"), -40);
    EXPECT_FALSE(SettingManager::IsMusicOn());
    // The word sits in the half the knob leaves free.
    const std::pair<std::string, float> off{Engine::Strings::Shown(SettingUI::OffText), -24.f};
    // The word's x has the opposite sign to the knob's: knob at 40 goes with "off" at -24, knob at
    // -40 with "on" at 24.
    const std::pair<std::string, float> on{Engine::Strings::Shown(SettingUI::OnText), 24.f};
    EXPECT_EQ(State("musicBtn"), off);
    EXPECT_EQ(State("soundBtn"), on);

    ASSERT_TRUE(game.ClickNode("SettingUI/panel/musicBtn"));
    EXPECT_EQ(HandleX("musicBtn"), -40);
    EXPECT_EQ(State("musicBtn"), on);
    EXPECT_TRUE(SettingManager::IsMusicOn());
    // Read back from storage, since the manager's answer alone would not show that the click was
    // saved. The search is on raw text and so depends on there being no space after the colon.
    const auto record = game.ReadRecord("Setting");
    ASSERT_TRUE(record);
    EXPECT_NE(record->find("\"IsMusicOn\":true"), std::string::npos) << *record;

    // Covers the other direction from music: a switch that starts on is turned off by its click.
    ASSERT_TRUE(game.ClickNode("SettingUI/panel/vibrationBtn"));
    EXPECT_FALSE(SettingManager::IsVibrateOn());
    EXPECT_EQ(HandleX("vibrationBtn"), 40);
    EXPECT_EQ(State("vibrationBtn"), off);

    ASSERT_TRUE(game.ClickNode("SettingUI/panel/closeBtn"));
    game.Step();
    // Stricter than asking whether the screen is open, because GetUI also answers a screen that is
    // hidden but kept.
    EXPECT_EQ(UIManager::GetUI(UINameCode::SettingUI), nullptr);
}

TEST_F(CommonScreensTest, HelpShowsItsRecordAndKeepsTextsForAnUnknownId)
{
    SimpleHelpUI::OpenHelpPanel(SimpleHelpUI::HelpIdEnum::WithdrawLevel);
    ASSERT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::SimpleHelpUI); }, 10));
    EXPECT_EQ(TextAt("SimpleHelpUI/panel/titleTMP"), "提现规则");

    UIExtraParamPtr param = UIExtraParam::GetInstance();
    // The id must be put in before the move below hands the parameter over. No record has id 99,
    // and the panel is still open from the first call, so the earlier title has to stay.
    param->PutExtra("helpId", 99);
    UIManager::OpenUI(UINameCode::SimpleHelpUI, std::move(param));
    EXPECT_EQ(TextAt("SimpleHelpUI/panel/titleTMP"), "提现规则");
}

TEST_F(CommonScreensTest, UserCentreShowsTheDefaultUser)
{
    Open(UINameCode::UserCenterUI);
    EXPECT_EQ(TextAt("UserCenterUI/panel/userIdTMP"), "user1");
}

TEST_F(CommonScreensTest, TipsOverlapAndEachGoesBackToThePoolAfterASecondAndAHalf)
{
    SimpleTipsUI::TipMessage("第一条");
    ASSERT_TRUE(game.StepUntil([&] { return game.FindText("第一条") != nullptr; }, 10));
    game.Step(30);
    SimpleTipsUI::TipMessage("第二条");
    game.Step();
    EXPECT_NE(game.FindText("第一条"), nullptr);
    EXPECT_NE(game.FindText("第二条"), nullptr);
    auto* tips = UIManager::GetUI<SimpleTipsUI>(UINameCode::SimpleTipsUI);
    // The pool counts items at rest. Both tips are still showing, so it is empty.
    EXPECT_EQ(tips->PooledItemCount(), 0);

    // The first tip has now had about 30 + 1 + 62 = 93 steps, past the 90 of its 1.5 s. The second
    // has had only 63 and must still show; the 30 steps further down bring it to 93 as well.
    game.Step(62);  // the first tip's 1.5 s are over
    EXPECT_EQ(game.FindText("第一条"), nullptr);
    EXPECT_NE(game.FindText("第二条"), nullptr);
    EXPECT_EQ(tips->PooledItemCount(), 1);
    game.Step(30);
    EXPECT_EQ(game.FindText("第二条"), nullptr);
    EXPECT_EQ(tips->PooledItemCount(), 2);

    // An empty tip shows nothing and takes no item.
    SimpleTipsUI::TipMessage("");
    game.Step();
    // Had the empty tip taken an item, the count would have dropped to 1.
    EXPECT_EQ(tips->PooledItemCount(), 2);
}

TEST_F(CommonScreensTest, LoadingPageProgressAndFakeRun)
{
    // No page yet: the run opens it first, then goes from 0 to 90% in 3 s.
    LoadingPageUI::FakeLoading(0, 0.9f, 3, false);
    ASSERT_TRUE(game.StepUntil([] { return LoadingPageUI::Instance() != nullptr; }, 10));
    LoadingPageUI* page = LoadingPageUI::Instance();
    game.Step(60);
    // Wide bounds on purpose: they only show that the run is under way and has neither stalled at
    // 0 nor jumped to its end.
    EXPECT_GT(page->Progress(), 0.3f);
    EXPECT_LT(page->Progress(), 0.9f);
    // 60 + 125 = 185 steps, just past the 180 of a 3 s run, so the progress must have come to rest
    // on its end value.
    game.Step(125);
    EXPECT_FLOAT_EQ(page->Progress(), 0.9f);
    EXPECT_EQ(TextAt("LoadingPageUI/panel/progressText"), "90%");

    // Show stops a run and shows its value; values are clamped.
    LoadingPageUI::FakeLoading(0, 0.5f, 3, false);
    game.Step(10);
    LoadingPageUI::Show(1);
    // A run still alive would write its own value, at most 50%, over the 100% during these steps.
    game.Step(30);
    EXPECT_EQ(TextAt("LoadingPageUI/panel/progressText"), "100%");
    struct Case {
        float value;
        const char* shown;
    };
    // 1.7 is cut to 1 and -0.2 to 0. 0.456 is 45.6%, shown as 46%, so the text rounds where
    // truncation would give 45%.
    for (const Case& c : {Case{1.7f, "100%"}, Case{-0.2f, "0%"}, Case{0.456f, "46%"}}) {
        page->SetProgress(c.value);
        EXPECT_EQ(TextAt("LoadingPageUI/panel/progressText"), c.shown) << c.value;
    }
    LoadingPageUI::Hide();
    EXPECT_FALSE(UIManager::IsUIOpen(UINameCode::LoadingPageUI));
    // The pointer is used after Hide, so this relies on the page being kept when hidden. Its
    // progress goes back to 0.
    EXPECT_EQ(page->Progress(), 0);
}

TEST_F(CommonScreensTest, LoadingMaskTurnsOnceEveryTwoSeconds)
{
    Open(UINameCode::LoadingMaskUI);
    LoadingMaskUI* mask = LoadingMaskUI::Instance();
    ASSERT_NE(mask, nullptr);
    game.Step(30);  // half a second: a quarter turn
    // One turn in 2 s is 180 degrees a second, or 3 a step: 30 steps give 90, 90 give 270, and 150
    // give 450, which wraps to 90. The tolerance of 6 allows for two steps.
    EXPECT_NEAR(mask->IconRotation(), 90, 6);
    game.Step(60);  // one and a half seconds: three quarters
    EXPECT_NEAR(mask->IconRotation(), 270, 6);
    game.Step(60);  // past two seconds it starts over
    EXPECT_NEAR(mask->IconRotation(), 90, 6);
    LoadingMaskUI::Hide();
    EXPECT_FALSE(UIManager::IsUIOpen(UINameCode::LoadingMaskUI));
    LoadingMaskUI::Show();
    // Checked with no step in between, so Show has to reopen the mask at once.
    EXPECT_TRUE(UIManager::IsUIOpen(UINameCode::LoadingMaskUI));
}

}  // namespace

// The language switch: the screens open behind the settings change at once
// (a template's text and a text the code wrote), the choice is the player's
// own record, and a restart shows the game in it.
TEST(LanguageSwitchTest, TheOpenScreensChangeAtOnceAndTheChoiceSurvivesARestart)
{
    // The process id keeps runs side by side apart. The folder is cleared first because an id can
    // be reused and an old record would change the starting language.
    const auto dir = std::filesystem::temp_directory_path() / ("catmerge-language-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const auto homeOpen = [] { return UIManager::IsUIOpen(UINameCode::HomeUI); };
    const auto label = [](Harness::GameHarness& game, std::string_view path) {
        Engine::GameObject* node = game.FindNode(path);
        return node ? node->GetComponent<Engine::UI::Text>()->text() : std::string("<missing>");
    };
    {
        // The inner scope ends this game before the second one starts on the same folder.
        Harness::GameHarness::Options options;
        options.dataDir = dir;
        Harness::GameHarness game(options);
        game.Boot();
        ASSERT_TRUE(game.StepUntil(homeOpen));
        game.Step(2);
        EXPECT_EQ(label(game, "HomeUI/moneyBar/unitTxt"), "红包币 · 去提现");
        const std::string perSecond = label(game, "HomeUI/fishBar/speedTMP");
        EXPECT_TRUE(perSecond.ends_with("/秒")) << perSecond;
        UIManager::OpenUI(UINameCode::SettingUI);
        ASSERT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::SettingUI); }, 10));

        ASSERT_TRUE(game.ClickNode("SettingUI/panel/languageBtn"));
        game.Step();
        EXPECT_EQ(label(game, "SettingUI/panel/titleTMP"), "Settings");
        EXPECT_EQ(label(game, "SettingUI/panel/languageBtn/stateTxt"), "English");
        EXPECT_EQ(label(game, "HomeUI/moneyBar/unitTxt"), "Red points");
        const std::string english = label(game, "HomeUI/fishBar/speedTMP");
        EXPECT_TRUE(english.ends_with("/s")) << english;
        const auto feel = nlohmann::json::parse(*game.ReadRecord("PlayFeel"));
        EXPECT_EQ(feel["Language"], "en");
        // The language belongs in the record "PlayFeel", so "Setting" must still have just its
        // three keys.
        EXPECT_EQ(nlohmann::json::parse(*game.ReadRecord("Setting")).size(), 3u) << "the settings keep their keys";
    }
    {
        Harness::GameHarness::Options options;
        options.dataDir = dir;
        Harness::GameHarness game(options);
        game.Boot();
        ASSERT_TRUE(game.StepUntil(homeOpen));
        // Nothing in this second run picks a language, so the English text can only come from the
        // stored choice.
        EXPECT_EQ(label(game, "HomeUI/moneyBar/unitTxt"), "Red points");
    }
    // The language is static and outlives the harness, so it is put back for later tests in the
    // same process.
    Engine::Strings::SetLanguage(Engine::Strings::Source);
    std::filesystem::remove_all(dir);
}
