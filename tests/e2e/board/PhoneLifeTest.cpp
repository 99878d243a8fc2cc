// What a phone does to the running game besides taps: the Back key, a stay
// in the background (played as the input script plays it) and the
// vibration switch, through the real start-up on the null backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FrameScript.h"
#include "FrameTime.h"
#include "GameLoop.h"
#include "IHost.h"
#include "Input.h"
#include "SdkManager.h"
#include "audio/SettingManager.h"
#include "harness/BoardFixture.h"
#include "timer/TimerManager.h"
#include "widgets/Button.h"

namespace BoardTest {
namespace {

using Velkgame::Core::SettingManager;
using Velkgame::Core::TimerManager;

void PressBack(Harness::GameHarness& game)
{
    Engine::Input::QueueKey(Engine::Key::Back);
    game.Step();
    game.Step();  // a close runs its destruction at the end of the frame
}

// Plays one input script line on the next frame, as --input does.
void PlayScriptLine(Harness::GameHarness& game, const std::string& rest)
{
    const std::int64_t next = Engine::Time::frameCount + 1;
    Engine::InputScriptResult script = Engine::ParseInputScript(std::to_string(next) + " " + rest + "\n");
    ASSERT_TRUE(script.error.empty()) << script.error;
    Engine::InputScriptPlayer player(std::move(script.events));
    player.QueueDue(next);
    game.Step();
}

// Records the bridge's calls by name in front of the host the wiring attached.
class CallRecorder final : public Velkgame::Host::IHost {
public:
    CallRecorder() : _next(Velkgame::Host::SdkManager::Host()) { Velkgame::Host::SdkManager::SetHost(this); }
    ~CallRecorder() override { Velkgame::Host::SdkManager::SetHost(_next); }
    CallRecorder(const CallRecorder&) = delete;
    CallRecorder& operator=(const CallRecorder&) = delete;

    void CallAndroidStaticMethod(std::string_view methodName, const Velkgame::Host::HostArgs& args) override
    {
        calls.emplace_back(methodName);
        if (_next) _next->CallAndroidStaticMethod(methodName, args);
    }
    int Count(std::string_view methodName) const
    {
        return static_cast<int>(std::count(calls.begin(), calls.end(), methodName));
    }

    std::vector<std::string> calls;

private:
    Velkgame::Host::IHost* _next;
};

class PhoneLifeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(BootToBoard(game)); }

    Harness::GameHarness game;
};

TEST_F(PhoneLifeTest, BackClosesTheFrontPopupThenAsksBeforeQuitting)
{
    UIManager::OpenUI(UINameCode::SettingUI);
    ASSERT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::SettingUI); }, 10));
    UIManager::OpenUI(UINameCode::SimpleHelpUI);
    ASSERT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::SimpleHelpUI); }, 10));

    // Pressed twice in one frame: one popup closes, the one in front.
    Engine::Input::QueueKey(Engine::Key::Back);
    PressBack(game);
    EXPECT_EQ(UIManager::GetUI(UINameCode::SimpleHelpUI), nullptr);
    EXPECT_TRUE(UIManager::IsUIOpen(UINameCode::SettingUI));

    PressBack(game);
    EXPECT_EQ(UIManager::GetUI(UINameCode::SettingUI), nullptr);
    EXPECT_FALSE(UIManager::IsUIOpen(UINameCode::QuitConfirmUI));

    // Nothing open over the home screen: the question, not the quit.
    PressBack(game);
    ASSERT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::QuitConfirmUI); }, 10));
    EXPECT_NE(game.FindText("退出游戏？"), nullptr);
    EXPECT_FALSE(Engine::GameLoop::Instance().IsQuitRequested());

    // Back on the question cancels it; confirming quits.
    PressBack(game);
    EXPECT_EQ(UIManager::GetUI(UINameCode::QuitConfirmUI), nullptr);
    EXPECT_FALSE(Engine::GameLoop::Instance().IsQuitRequested());
    PressBack(game);
    ASSERT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::QuitConfirmUI); }, 10));
    ASSERT_TRUE(game.ClickNode("QuitConfirmUI/panel/confirmBtn"));
    EXPECT_TRUE(Engine::GameLoop::Instance().IsQuitRequested());
}

TEST_F(PhoneLifeTest, BackLeavesAPopupWithoutAUsableCloseButton)
{
    // The offline award has no close button: the player chooses a payout.
    TimerManager::ClearOfflineTicks();
    PlayScriptLine(game, "background 600");
    ASSERT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::OfflineUI); }, 10));
    PressBack(game);
    EXPECT_TRUE(UIManager::IsUIOpen(UINameCode::OfflineUI));
    EXPECT_FALSE(UIManager::IsUIOpen(UINameCode::QuitConfirmUI));

    // A close button that cannot be pressed now (an animation runs) is not pressed.
    UIManager::DestroyUI(UINameCode::OfflineUI);
    UIManager::OpenUI(UINameCode::SettingUI);
    ASSERT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::SettingUI); }, 10));
    game.FindNode("SettingUI/panel/closeBtn")->GetComponent<Engine::UI::Button>()->interactable = false;
    PressBack(game);
    EXPECT_TRUE(UIManager::IsUIOpen(UINameCode::SettingUI));
}

TEST_F(PhoneLifeTest, TimeInTheBackgroundIsOfflineTimeAndItsAwardIsPaid)
{
    TimerManager::ClearOfflineTicks();
    game.Step(60 * 60);  // the first minute
    ASSERT_FALSE(UIManager::IsUIOpen(UINameCode::OfflineUI));
    PlayScriptLine(game, "background 7200");
    EXPECT_GE(TimerManager::OfflineSeconds(), 7200);
    ASSERT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::OfflineUI); }, 10));

    const double before = FishManager::Instance().FishNum();
    const double award = CatManager::Instance().GetOfflineFishAward();
    ASSERT_GT(award, 0);
    ASSERT_TRUE(game.ClickNode("OfflineUI/panel/receiveBtn"));
    game.Step();
    EXPECT_GE(FishManager::Instance().FishNum(), before + award);
    EXPECT_EQ(TimerManager::OfflineSeconds(), 0);
}

TEST_F(PhoneLifeTest, ShortOrClockBackStaysInTheBackgroundOfferNothing)
{
    TimerManager::ClearOfflineTicks();
    // Below the minimum: counted, but no award yet.
    PlayScriptLine(game, "background 60");
    game.Step(5);
    EXPECT_GE(TimerManager::OfflineSeconds(), 60);
    EXPECT_FALSE(UIManager::IsUIOpen(UINameCode::OfflineUI));

    // The clock set back while away: the game's clock holds at its last
    // frame, so no time away is counted.
    TimerManager::ClearOfflineTicks();
    auto& loop = Engine::GameLoop::Instance();
    loop.EnterBackground();
    game.Clock().AdvanceSeconds(-3600);
    loop.EnterForeground();
    game.Step(5);
    EXPECT_EQ(TimerManager::OfflineSeconds(), 0);
    EXPECT_FALSE(UIManager::IsUIOpen(UINameCode::OfflineUI));
}

TEST_F(PhoneLifeTest, NothingPlaysWhileInTheBackground)
{
    auto& loop = Engine::GameLoop::Instance();
    loop.EnterBackground();
    const std::int64_t frame = Engine::Time::frameCount;
    const double fish = FishManager::Instance().FishNum();
    game.Step(600);
    EXPECT_EQ(Engine::Time::frameCount, frame);
    EXPECT_EQ(FishManager::Instance().FishNum(), fish);
    loop.EnterForeground();
    game.Step();
    EXPECT_EQ(Engine::Time::frameCount, frame + 1);
}

TEST_F(PhoneLifeTest, ARunningBoostCountsDownOverTheTimeAway)
{
    CatManager& cats = CatManager::Instance();
    cats.AutoMergeTicker().Timer = 100;
    cats.MultipleOutputTicker().Timer = 1000;
    PlayScriptLine(game, "background 300");
    EXPECT_FALSE(cats.AutoMergeTicker().IsOn());
    EXPECT_NEAR(cats.MultipleOutputTicker().Timer, 700, 1);
}

TEST_F(PhoneLifeTest, ANewBestCatVibratesOnlyWithTheSwitchOn)
{
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "switch on" : "switch off");
        SettingManager::SetIsVibrateOn(on);
        CallRecorder host;
        // The merge that makes a new best cat opens the level-up panel.
        UIManager::OpenUI(UINameCode::CatLevelUpUI);
        ASSERT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::CatLevelUpUI); }, 10));
        EXPECT_EQ(host.Count("vibrate"), on ? 1 : 0);
        UIManager::DestroyUI(UINameCode::CatLevelUpUI);
        game.Step();
    }
}

TEST_F(PhoneLifeTest, AMergeToANewBestCatVibrates)
{
    SettingManager::SetIsVibrateOn(true);
    CallRecorder host;
    ASSERT_TRUE(game.ClickNode("HomeUI/buyBtn"));
    game.Step();
    ASSERT_EQ(Units().size(), 2u);
    game.PointerDown(ScreenOf(Units()[0]));
    game.PointerMove(ScreenOf(Units()[1]));
    game.PointerMove(ScreenOf(Units()[1]));
    game.PointerUp(ScreenOf(Units()[1]));
    ASSERT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::CatLevelUpUI); }, 60));
    EXPECT_EQ(host.Count("vibrate"), 1);
}

}  // namespace
}  // namespace BoardTest
