// Logout from the user centre and login again by clicks, as a player does:
// the agreement toggle starts off and the login button only tips; ticked,
// the button binds, shows the mask, loads the game and hides the mask.
#include <gtest/gtest.h>

#include "Scene.h"
#include "harness/GameHarness.h"
#include "login/LoginUI.h"
#include "ui/UIManager.h"
#include "widgets/Text.h"
#include "widgets/Toggle.h"

namespace {

using Velkgame::Core::UIManager;
using Velkgame::Core::UINameCode;

// Logs out of a running game and logs in again by clicks, checking the log, the open screens and
// the scene along the way. SetUp brings each test to the idle login screen after a logout, so the
// log already holds the lines of the first, automatic login. A test that looks for lines of its
// own login therefore searches from a remembered position. Screens are reached through UIManager,
// whose state is shared across the whole game.
class LogoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        game.Boot();
        ASSERT_TRUE(game.StepUntil([] { return Engine::SceneManager::ActiveScene().Name() == "game"; }));
        game.Step(2);
        UIManager::OpenUI(UINameCode::UserCenterUI);
        // The logout button belongs to this screen, so the click has to wait until it is open.
        ASSERT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::UserCenterUI); }));
        ASSERT_TRUE(game.ClickNode("UserCenterUI/panel/logoutBtn"));
        ASSERT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::LoginUI); }));
        game.Step(2);
    }

    Harness::GameHarness game;
};

TEST_F(LogoutTest, LogoutShowsTheIdleLoginScreenWithTheToggleOff)
{
    EXPECT_TRUE(game.Log().Contains("ZZZZ[SdkManager]: LogOut"));
    EXPECT_TRUE(game.Log().Contains("ZZ[LoginUI]: Re,Login"));
    // Logging out must remove the user centre altogether, not leave it behind the login screen.
    EXPECT_EQ(UIManager::GetUI(UINameCode::UserCenterUI), nullptr);
    auto* login = UIManager::GetUI<Velkgame::Screens::LoginUI>(UINameCode::LoginUI);
    ASSERT_NE(login, nullptr);
    EXPECT_FALSE(login->IsBusy());
    EXPECT_FALSE(game.FindNode("LoginUI/todoPanel/userToggle")->GetComponent<Engine::UI::Toggle>()->isOn());
    EXPECT_TRUE(UIManager::IsUIOpen(UINameCode::GlobalClickEffectUI));
}

TEST_F(LogoutTest, TheLoginButtonWithTheToggleOffOnlyTips)
{
    ASSERT_TRUE(game.ClickNode("LoginUI/todoPanel/loginBtn"));
    ASSERT_TRUE(
        game.StepUntil([&] { return game.FindText("请先阅读并同意《用户协议》和《隐私条款》") != nullptr; }, 10));
    EXPECT_FALSE(game.Log().Contains("StartWeChatBinding;"));
    // The refused click must leave the screen idle, so the player can tick the toggle and try
    // again.
    EXPECT_FALSE(UIManager::GetUI<Velkgame::Screens::LoginUI>(UINameCode::LoginUI)->IsBusy());
    // The tip goes after a second and a half.
    game.Step(100);
    // 100 steps are about 1.67 s, past the tip's 1.5 s.
    EXPECT_EQ(game.FindText("请先阅读并同意"), nullptr);
}

TEST_F(LogoutTest, TickedToggleAndLoginBindLoadAndHideTheMask)
{
    ASSERT_TRUE(game.ClickNode("LoginUI/todoPanel/userToggle"));
    // The number of lines so far is the index of the next one, so searches from here cannot match
    // the first login.
    const int bindingFrom = static_cast<int>(game.Log().Lines().size());
    ASSERT_TRUE(game.ClickNode("LoginUI/todoPanel/loginBtn"));
    EXPECT_GE(game.Log().Find("ZZ[LoginUI]: StartWeChatBinding;", bindingFrom), 0);
    bool maskShown = UIManager::IsUIOpen(UINameCode::LoadingMaskUI);
    ASSERT_TRUE(game.StepUntil([&] {
        // Remembers a sighting at any step. The mask is hidden again by the time the wait ends, so
        // one look afterwards would miss it.
        maskShown = maskShown || UIManager::IsUIOpen(UINameCode::LoadingMaskUI);
        return UIManager::GetUI(UINameCode::LoginUI) == nullptr;
    }));
    EXPECT_TRUE(maskShown);
    const int bound = game.Log().Find("ZZ[LoginUI]: OnBindWeChat; Has UserId", bindingFrom);
    ASSERT_GE(bound, 0);
    // Searching from the binding's line proves the order: loading starts after the user is bound.
    EXPECT_GE(game.Log().Find("ZZ[LoginUI]: LoadGameInstantly;", bound), 0);
    // Loading ended: the mask is hidden (kept, not destroyed) and the login screen gone.
    EXPECT_NE(UIManager::GetUI(UINameCode::LoadingMaskUI), nullptr);
    EXPECT_FALSE(UIManager::IsUIOpen(UINameCode::LoadingMaskUI));
    EXPECT_EQ(Engine::SceneManager::ActiveScene().Name(), "game");
}

TEST_F(LogoutTest, TappingTheLinksOpensTheAgreements)
{
    Engine::GameObject* sentence = game.FindNode("LoginUI/todoPanel/userTMP");
    ASSERT_NE(sentence, nullptr);
    auto* text = sentence->GetComponent<Engine::UI::Text>();
    // Link and run boxes are relative to the text, so a click needs this frame's screen position
    // added.
    const Engine::Rect box = Engine::UI::RectTransform::FrameOf(sentence).ScreenRect();
    // Gives the middle of a link on the screen: a text at x 100 with a link at x 40, 60 wide,
    // gives 100 + 40 + 30 = 170. An unknown id records a failure and answers the origin, so the
    // test goes on.
    auto linkCentre = [&](const std::string& id) {
        for (const auto& link : text->Layout()->links) {
            if (link.id == id)
                return Engine::Vec2{box.x + link.box.x + link.box.w / 2, box.y + link.box.y + link.box.h / 2};
        }
        ADD_FAILURE() << "no link " << id;
        return Engine::Vec2{};
    };

    // Beside the links ("我已阅读") nothing opens.
    const auto& first = text->Layout()->runs.front().box;
    // Ten units in from the left edge of the first run and half way down it, which is on the plain
    // words before the links.
    game.Click({box.x + first.x + 10, box.y + first.y + first.h / 2});
    game.Step(3);
    EXPECT_EQ(UIManager::GetUI(UINameCode::AgreementUI), nullptr);
    // Shows that the tap did reach the login screen, so the absent agreement is not just a click
    // that missed.
    EXPECT_TRUE(game.Log().Contains("ZZ[LoginUI]: GetMouseDown"));

    game.Click(linkCentre("privacy"));
    ASSERT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::AgreementUI); }, 10));
    EXPECT_EQ(game.FindNode("AgreementUI/panel/titleTMP")->GetComponent<Engine::UI::Text>()->text(), "隐私政策");
    ASSERT_TRUE(game.ClickNode("AgreementUI/panel/okBtn"));
    game.Step();
    // The first agreement must be gone before the next link is tapped, or the wait below would be
    // satisfied by the old one.
    EXPECT_EQ(UIManager::GetUI(UINameCode::AgreementUI), nullptr);

    game.Click(linkCentre("user"));
    ASSERT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::AgreementUI); }, 10));
    EXPECT_EQ(game.FindNode("AgreementUI/panel/titleTMP")->GetComponent<Engine::UI::Text>()->text(), "用户协议");
    // The title alone could be right over the wrong body, so a text from the agreement itself is
    // looked for too.
    EXPECT_NE(game.FindText("《萌猫合合》用户协议"), nullptr);
}

}  // namespace
