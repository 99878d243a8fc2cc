// Through the real start-up: what the bridge shows reaches the screens
// through the seams the composition root installs, from the login screen
// on. A host tip over the byte limit shows cut at a character boundary with
// a warning; the reward popups open from a host message (one sent before
// the game is loaded too, once it is) and from the economy after a
// draw-point video.
#include <string>

#include <gtest/gtest.h>

#include "AndroidMessageListener.h"
#include "HostScreens.h"
#include "Scene.h"
#include "SdkManager.h"
#include "StatisticUtils.h"
#include "harness/GameHarness.h"
#include "harness/HomeHelpers.h"
#include "red/PointGetUIBase.h"
#include "ui/UIManager.h"
#include "widgets/Text.h"

using namespace Velkgame::Core;
using namespace Velkgame::Host;
using namespace Velkgame::Screens;

namespace {

bool InGame() { return Engine::SceneManager::ActiveScene().Name() == "game"; }

std::string Repeat(std::string_view piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

class HostScreensTest : public ::testing::Test {
protected:
    void BootToGame()
    {
        game.Boot();
        ASSERT_TRUE(game.StepUntil(InGame));
        game.DismissNewcomerPacket();
    }

    // The label the floating tip shows `shown` in, or null.
    const Engine::UI::Text* Tip(const std::string& shown)
    {
        game.StepUntil([&] { return game.FindText(shown) != nullptr; }, 30);
        return game.FindText(shown);
    }

    Harness::GameHarness game;
};

TEST_F(HostScreensTest, HostTipsShowWholeUpToTheLimitAndCutAtACharacterBeyondIt)
{
    BootToGame();
    // "a" and then three-byte characters: byte 240 falls inside one, so
    // the cut keeps 1 + 3 * 79 = 238 bytes.
    const std::string wide = "a" + Repeat("提", 100);
    struct Case {
        const char* name;
        std::string sent;
        std::string shown;
        bool warned;
    };
    const Case cases[] = {
        {"short", "提现成功", "提现成功", false},
        {"exactly the limit", Repeat("x", HostScreens::MaxTipBytes), Repeat("x", HostScreens::MaxTipBytes), false},
        {"over the limit", wide, "a" + Repeat("提", 79), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = static_cast<int>(game.Log().Lines().size());
        AndroidMessageListener::Deliver("TipJavaMessage", c.sent);
        const Engine::UI::Text* label = Tip(c.shown);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), c.shown);
        const std::string warning = "TipMessage; a tip of " + std::to_string(c.sent.size()) + " bytes cut to " +
                                    std::to_string(HostScreens::MaxTipBytes);
        EXPECT_EQ(game.Log().Find(warning, before) >= 0, c.warned);
    }
}

TEST_F(HostScreensTest, AHostTipShowsOverTheLoginScreenBeforeAnyLogin)
{
    game.Boot();
    ASSERT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::LoginUI); }, 30));
    ASSERT_FALSE(InGame());
    AndroidMessageListener::Deliver("TipJavaMessage", "网络连接失败");
    EXPECT_NE(Tip("网络连接失败"), nullptr);
    EXPECT_FALSE(game.Log().Contains("nothing installed"));
}

TEST_F(HostScreensTest, RewardPopupsOpenFromTheBridgeAndFromTheEconomy)
{
    BootToGame();
    // The bridge: the host's red-point message.
    AndroidMessageListener::Deliver("GetRedPoint", R"({"deltaNum":5})");
    ASSERT_NE(Harness::WaitForScreen<PointGetUIBase>(game, UINameCode::RedPointGetUI), nullptr);
    EXPECT_EQ(game.FindNode("RedPointGetUI/panel/numTxt")->GetComponent<Engine::UI::Text>()->text(), "+5");

    // The economy: the draw point a watched draw-point video adds.
    SdkManager::PlayDrawPointVideoAd(StatisticUtils::VideoLocation::DPReceiveDPButton, [] {});
    ASSERT_NE(Harness::WaitForScreen<PointGetUIBase>(game, UINameCode::DrawPointGetUI), nullptr);
    EXPECT_EQ(game.FindNode("DrawPointGetUI/panel/numTxt")->GetComponent<Engine::UI::Text>()->text(), "+1");
    EXPECT_FALSE(game.Log().Contains("nothing installed"));
}

// A grant the host sends at once, before the listener exists and then while
// the game loads, waits and opens its popup in the loaded game.
TEST_F(HostScreensTest, AGrantSentBeforeTheGameIsLoadedOpensItsPopupOnceItIs)
{
    game.Boot();
    EXPECT_TRUE(AndroidMessageListener::Deliver("GetRedPoint", R"({"deltaNum":5})"));
    ASSERT_TRUE(game.StepUntil(InGame));
    ASSERT_NE(Harness::WaitForScreen<PointGetUIBase>(game, UINameCode::RedPointGetUI), nullptr);
    EXPECT_EQ(game.FindNode("RedPointGetUI/panel/numTxt")->GetComponent<Engine::UI::Text>()->text(), "+5");
    EXPECT_FALSE(game.Log().Contains("record used before Init()"));
}

}  // namespace
