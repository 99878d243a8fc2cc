// A first start through the real start-up flow: the login flow's log lines
// in order and the scene "game" reached with no input.
#include <gtest/gtest.h>

#include "GameObject.h"
#include "LoadSequence.h"
#include "Main.h"
#include "Scene.h"
#include "harness/GameHarness.h"
#include "ui/UIManager.h"

namespace {

using Velkgame::Core::UIManager;
using Velkgame::Core::UINameCode;

TEST(FirstStartTest, LogsTheFlowInOrderAndReachesTheGameScene)
{
    Harness::GameHarness game;
    game.Boot();
    ASSERT_TRUE(game.StepUntil([] { return Engine::SceneManager::ActiveScene().Name() == "game"; }));
    game.Step(3);

    const char* flow[] = {"ZZ[LoginUI]: Init",
                          "ZZ[LoginUI]: OnInit",
                          "ZZ[LoginUI]: OnLogin",
                          "ZZ[LoginUI]: [LoginUI] OnLogin; Has UserId;",
                          "ZZ[LoginUI]: StartLoadGame",
                          "ZZ[LoginUI]: LoadGame",
                          "ZZ[LoginUI]: LoadGameInstantly;"};
    int at = 0;
    for (const char* line : flow) {
        const int found = game.Log().Find(line, at);
        ASSERT_GE(found, 0) << "missing or out of order: " << line;
        at = found + 1;
    }
    // Every template on the way parsed and bound its screen class.
    for (const auto& line : game.Log().Lines()) {
        for (const char* problem : {"[UITemplate]", "[UITheme]", "no UIBase Attached", "template has no"}) {
            if (line.text.find(problem) != std::string::npos) ADD_FAILURE() << line.text;
        }
    }
    // The login screen removed itself once loading ended.
    EXPECT_EQ(UIManager::GetUI(UINameCode::LoginUI), nullptr);
    EXPECT_TRUE(UIManager::IsUIOpen(UINameCode::GlobalClickEffectUI));
}

TEST(FirstStartTest, ASecondMainDoesNothing)
{
    Harness::GameHarness game;
    game.Boot();
    Engine::GameObject::Create("Main")->AddComponent<Velkgame::Flow::Main>();
    ASSERT_TRUE(game.StepUntil([] { return Engine::SceneManager::ActiveScene().Name() == "game"; }));
    EXPECT_TRUE(game.Log().Contains("ZZMain: not first time"));
    const int first = game.Log().Find("ZZ[LoginUI]: Init");
    ASSERT_GE(first, 0);
    EXPECT_EQ(game.Log().Find("ZZ[LoginUI]: Init", first + 1), -1);
}

// The frames a window runs back to back: the loading, and only until the
// home screen is open (then the display's rate paces them again).
TEST(FirstStartTest, TheLoadingRunsFromTheLoginToTheHomeScreen)
{
    using Velkgame::Flow::LoadSequence;
    Harness::GameHarness game;
    EXPECT_FALSE(LoadSequence::IsLoading());
    game.Boot();
    int loadingFrames = 0;
    ASSERT_TRUE(game.StepUntil([&] {
        if (LoadSequence::IsLoading()) ++loadingFrames;
        return UIManager::IsUIOpen(UINameCode::HomeUI);
    }));
    EXPECT_GT(loadingFrames, 0);
    EXPECT_FALSE(LoadSequence::IsLoading());
    game.Step(5);
    EXPECT_FALSE(LoadSequence::IsLoading());
}

}  // namespace
