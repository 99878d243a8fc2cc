// The UI manager: opening, re-opening, hiding and destroying screens, the
// hooks in their order, one screen per code, and its failures.
#include <gtest/gtest.h>

#include <algorithm>

#include "Log.h"
#include "UIManagerFixture.h"
#include "render/FrameRenderer.h"
#include "render/NullCanvas.h"
#include "widgets/Image.h"

namespace {

using CoreUiTest::RecordingScreen;
using Velkgame::Core::UIManager;
using Velkgame::Core::UINameCode;
using Events = std::vector<std::string>;

// Opens, closes and destroys screens through the static UIManager and checks the hook list, the
// registry of codes and the object tree under the UI root. Templates are written before the open
// call, in the folder that the code's configuration row names. Frames are then stepped, because
// loading, Start and destruction happen later than the calls that ask for them. A screen's layer
// number is the index of the root's child that it is placed under.
class UIManagerTest : public CoreUiTest::UIManagerFixture {};

TEST_F(UIManagerTest, HooksRunInTheirOrderThroughTheLifeOfAScreen)
{
    WriteScreen("UIs/Common", "SettingUI");
    int opened = 0;
    UIManager::OpenUI(UINameCode::SettingUI, Text("first"), [&] { ++opened; });
    EXPECT_EQ(UIManager::GetUI(UINameCode::SettingUI), nullptr);  // the template loads on a later frame
    Step();
    // One frame loads the template and runs these three hooks. Start follows a frame later, so a
    // first OnUIOpen can't rely on anything OnUIStart prepares.
    EXPECT_EQ(RecordingScreen::events, (Events{"Awake", "Enable", "Open:first (unregistered)"}));
    EXPECT_EQ(opened, 1);
    ASSERT_TRUE(UIManager::IsUIOpen(UINameCode::SettingUI));
    Step();
    EXPECT_EQ(RecordingScreen::events.back(), "Start");

    // Hidden: still registered, not open.
    UIManager::CloseUI(UINameCode::SettingUI);
    EXPECT_FALSE(UIManager::IsUIOpen(UINameCode::SettingUI));
    EXPECT_NE(UIManager::GetUI(UINameCode::SettingUI), nullptr);
    EXPECT_EQ(RecordingScreen::events.back(), "Disable");

    // Re-opened without parameters: shown at once, old parameters gone,
    // the callback called within the same frame.
    RecordingScreen::events.clear();
    UIManager::OpenUI(UINameCode::SettingUI, [&] { ++opened; });
    // No second Awake or Start: hiding kept the object, and the same one is shown again.
    EXPECT_EQ(RecordingScreen::events, (Events{"Enable", "Open:"}));
    EXPECT_EQ(opened, 2);

    RecordingScreen::events.clear();
    UIManager::DestroyUI(UINameCode::SettingUI);
    // The code is released at once, while the object itself lives until the end of the frame.
    EXPECT_EQ(UIManager::GetUI(UINameCode::SettingUI), nullptr);
    EXPECT_TRUE(RecordingScreen::events.empty());  // destruction waits for the end of the frame
    Step();
    // The screen was still shown, so it is disabled before it is destroyed.
    EXPECT_EQ(RecordingScreen::events, (Events{"Disable", "Destroy"}));
}

TEST_F(UIManagerTest, OpeningTwiceInOneFrameCreatesOneScreenWithTheFirstParameters)
{
    WriteScreen("UIs/Common", "SimpleTipsUI");
    int first = 0, second = 0;
    UIManager::OpenUI(UINameCode::SimpleTipsUI, Text("a"), [&] { ++first; });
    // The first load is still pending, so this request is dropped together with its parameters and
    // its callback.
    UIManager::OpenUI(UINameCode::SimpleTipsUI, Text("b"), [&] { ++second; });
    // More frames than one open needs, so that a second screen or a late callback would have time
    // to show up.
    Step(5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // Layer 9 is where SimpleTipsUI is configured to go.
    Engine::GameObject* layer = UIManager::UIRoot()->GetChild(9);
    EXPECT_EQ(layer->ChildCount(), 1);
    EXPECT_EQ(std::count(RecordingScreen::events.begin(), RecordingScreen::events.end(), "Awake"), 1);
    EXPECT_EQ(UIManager::GetUI(UINameCode::SimpleTipsUI)->ExtraParam().GetExtra<std::string>("text"), "a");
}

TEST_F(UIManagerTest, AfterDestroyAllTheTemplateIsLoadedAnew)
{
    WriteScreen("UIs/Common", "HomeUI");
    WriteScreen("UIs/Red", "SignUI");
    UIManager::OpenUI(UINameCode::HomeUI);
    UIManager::OpenUI(UINameCode::SignUI);
    Step(2);
    UIManager::CloseUI(UINameCode::SignUI);
    // The hidden SignUI still counts as registered.
    ASSERT_EQ(UIManager::RegisteredCodes().size(), 2u);

    UIManager::DestroyAll();  // the hidden one too
    EXPECT_TRUE(UIManager::RegisteredCodes().empty());
    Step();
    // The picture changes from "HomeUI" to "home2", so a template kept from the first load would
    // be noticed below.
    Write("UIs/Common/HomeUI.json",
          R"({"name":"HomeUI","screen":"RecordingScreen","components":[{"type":"Image","picture":"home2"}]})");
    UIManager::OpenUI(UINameCode::HomeUI);
    Step(2);
    auto* home = UIManager::GetUI(UINameCode::HomeUI);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->gameObject()->GetComponent<Engine::UI::Image>()->picture, "home2");
}

TEST_F(UIManagerTest, HigherLayersDrawInFrontWhateverTheOpeningOrder)
{
    WriteScreen("UIs/Common", "SimpleTipsUI");  // layer 9
    WriteScreen("UIs/Common", "LoginUI");       // layer 8
    WriteScreen("UIs/Common", "RankUI");        // layer 2
    UIManager::OpenUI(UINameCode::SimpleTipsUI);
    // The front screen is fully open before the other two are requested, so creation order and
    // drawing order differ.
    Step(2);
    UIManager::OpenUI(UINameCode::LoginUI);
    UIManager::OpenUI(UINameCode::RankUI);
    Step(2);
    Engine::NullCanvas canvas;
    Engine::RenderFrame(canvas);
    // The canvas lists pictures from back to front, here layers 2, 8 and 9. WriteScreen names each
    // picture after its screen, which makes the list readable.
    EXPECT_EQ(canvas.Order(), (std::vector<std::string>{"RankUI", "LoginUI", "SimpleTipsUI"}));
}

TEST_F(UIManagerTest, FailuresAreLoggedAndNothingOpens)
{
    Write("UIs/Common/SettingUI.json", R"({"name":"SettingUI", "children": [ )");
    // Without a screen class the template itself is valid, but the object built from it has no
    // UIBase.
    WriteScreen("UIs/Common", "UserCenterUI", "");
    WriteScreen("UIs/Common", "SimpleHelpUI", "NoSuchScreen");
    // Every text in logged must appear. objectMade tells whether a failed open still leaves an
    // object under its layer.
    struct Case {
        int code;
        std::vector<const char*> logged;
        bool objectMade;
    };
    const Case cases[] = {
        {static_cast<int>(UINameCode::RankUI), {"ZZ[UIManager]: cannot find ui prefab; uiName=RankUI"}, false},
        {static_cast<int>(UINameCode::SettingUI),
         {"[UITemplate] malformed template UIs/Common/SettingUI",
          "ZZ[UIManager]: cannot find ui prefab; uiName=SettingUI"},
         false},
        {static_cast<int>(UINameCode::UserCenterUI), {"ZZ[UIManager]: no UIBase Attached; uiName=UserCenterUI"}, true},
        {static_cast<int>(UINameCode::SimpleHelpUI),
         {"unknown component type \"NoSuchScreen\"", "ZZ[UIManager]: no UIBase Attached; uiName=SimpleHelpUI"},
         true},
        {999, {"ZZ[UIManager]: no ui config;999"}, false},
        {0, {"ZZ[UIManager]: no ui config;0"}, false},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a message from an earlier one can't count.
        Engine::LogCapture log;
        bool called = false;
        // GetUI does not know an object that lacks a UIBase, so it can only be noticed by counting
        // the children of the layers.
        const int before =
            UIManager::UIRoot()->GetChild(7)->ChildCount() + UIManager::UIRoot()->GetChild(5)->ChildCount();
        UIManager::OpenUI(c.code, nullptr, [&] { called = true; });
        Step(2);
        for (const char* line : c.logged) EXPECT_TRUE(log.Contains(line)) << line;
        EXPECT_EQ(UIManager::GetUI(c.code), nullptr) << c.code;
        const int after =
            UIManager::UIRoot()->GetChild(7)->ChildCount() + UIManager::UIRoot()->GetChild(5)->ChildCount();
        EXPECT_EQ(after > before, c.objectMade) << c.code;
    }

    // The failed load does not block a later one.
    WriteScreen("UIs/Common", "RankUI");
    // RankUI failed in the first case for want of a template. Now that the file exists it opens,
    // so the failure was not remembered.
    UIManager::OpenUI(UINameCode::RankUI);
    Step(2);
    EXPECT_TRUE(UIManager::IsUIOpen(UINameCode::RankUI));
}

TEST_F(UIManagerTest, AScreenBeyondTheRootsLayersGoesToTheLastLayer)
{
    // Must come before the first UIManager call, while the root has not been built from the
    // ten-layer template.
    WriteRoot(3);
    WriteScreen("UIs/Common", "SettingUI");  // layer 5
    Engine::LogCapture log;
    UIManager::OpenUI(UINameCode::SettingUI);
    Step(2);
    EXPECT_TRUE(log.Contains("ZZ[UIManager]: layer too lager! uiName=SettingUI"));
    auto* ui = UIManager::GetUI(UINameCode::SettingUI);
    ASSERT_NE(ui, nullptr);
    // Three layers have the indexes 0 to 2, so a screen for layer 5 ends up in 2. The mismatch is
    // logged, but the screen still opens.
    EXPECT_EQ(ui->gameObject()->Parent(), UIManager::UIRoot()->GetChild(2));
}

TEST_F(UIManagerTest, DestroySelfWithoutACodeIsAnErrorAndDestroysNothing)
{
    Engine::GameObject* loose = Engine::GameObject::Create("loose");
    // Added by hand and not through OpenUI, so the screen was never given a code to be destroyed
    // by.
    auto* screen = loose->AddComponent<RecordingScreen>();
    Engine::LogCapture log;
    screen->DestroySelf();
    // Destruction waits for the end of a frame, so without this step the last check would pass
    // even if one had been requested.
    Step();
    EXPECT_TRUE(log.Contains("ZZ[UIBase]: did not set UINameCode"));
    EXPECT_FALSE(loose->IsDestroyed());
}

TEST_F(UIManagerTest, OperationsOnAbsentCodesDoNothing)
{
    // Nothing has been opened, so these calls meet an empty registry and must neither fail nor
    // create a screen.
    UIManager::CloseUI(UINameCode::HomeUI);
    UIManager::DestroyUI(UINameCode::HomeUI);
    UIManager::CloseAllUI();
    EXPECT_EQ(UIManager::GetUI(UINameCode::HomeUI), nullptr);
    EXPECT_FALSE(UIManager::IsUIOpen(UINameCode::HomeUI));
}

TEST_F(UIManagerTest, AScreenOpensAsItsLayersLastChildAtTheOrigin)
{
    Write("UIs/Common/HomeUI.json",
          R"({"name":"HomeUI","screen":"RecordingScreen","rect":{"anchor":[0.5,0.5],"pos":[50,60],"size":[100,100]}})");
    Write("UIs/Cat/IconFlyUI.json", R"({"name":"IconFlyUI","screen":"RecordingScreen"})");
    UIManager::OpenUI(UINameCode::HomeUI);
    // HomeUI is in place before IconFlyUI is requested. Both belong to layer 1, so their child
    // indexes are 0 and 1.
    Step(2);
    UIManager::OpenUI(UINameCode::IconFlyUI);
    Step(2);
    Engine::GameObject* layer = UIManager::UIRoot()->GetChild(1);
    ASSERT_EQ(layer->ChildCount(), 2);
    EXPECT_EQ(layer->GetChild(1)->Name(), "IconFlyUI");
    const auto* rect = layer->GetChild(0)->GetComponent<Engine::UI::RectTransform>();
    // The template asks for position 50, 60, and opening the screen overrides it.
    EXPECT_EQ(rect->anchoredPosition(), (Engine::Vec2{0, 0}));
}

}  // namespace
