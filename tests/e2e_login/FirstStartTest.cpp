// A first start through the real start-up flow: the login flow's log lines
// in order and the scene "game" reached with no input.
#include <gtest/gtest.h>

#include "core/ui/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "harness/GameHarness.h"

namespace {

using Velkgame::Core::UIManager;
using Velkgame::Core::UINameCode;

TEST(FirstStartTest, LogsTheFlowInOrderAndReachesTheGameScene)
{
    Harness::GameHarness game;
    game.Boot();
    ASSERT_TRUE(game.StepUntil([] { return Engine::SceneManager::ActiveScene().Name() == "game"; }));
    game.Step(3);

    const char* flow[] = {"ZZ[LoginUI]: Init", "ZZ[LoginUI]: OnInit", "ZZ[LoginUI]: OnLogin",
                          "ZZ[LoginUI]: [LoginUI] OnLogin; Has UserId;", "ZZ[LoginUI]: StartLoadGame",
                          "ZZ[LoginUI]: LoadGame", "ZZ[LoginUI]: LoadGameInstantly;"};
    int at = 0;
    for (const char* line : flow) {
        const int found = game.Log().Find(line, at);
        ASSERT_GE(found, 0) << "missing or out of order: " << line;
        at = found + 1;
    }
    // Every template on the way parsed and bound its screen class.
    for (const auto& line : game.Log().Lines()) {
        if (line.level == Engine::LogLevel::Error) ADD_FAILURE() << line.text;
    }
    // The login screen removed itself once loading ended.
    EXPECT_EQ(UIManager::GetUI(UINameCode::LoginUI), nullptr);
    EXPECT_TRUE(UIManager::IsUIOpen(UINameCode::GlobalClickEffectUI));
}

}  // namespace
