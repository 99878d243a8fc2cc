// Pointer dispatch: clicks reach the nearest handler with the button's
// argument; the topmost control under the pointer wins; a press released
// elsewhere is no click; the pointer-over-UI test.
#include <gtest/gtest.h>

#include <vector>

#include "Log.h"
#include "UiFixture.h"
#include "widgets/Button.h"
#include "widgets/IButtonClickHandler.h"

namespace {

using Engine::PointerPhase;

class Recorder : public Engine::Component, public Engine::UI::IButtonClickHandler {
public:
    void OnButtonClickEvent(int arg) override { args.push_back(arg); }
    std::vector<int> args;
};

class PointerTest : public UiTest::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        screen = Node("screen", root, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        recorder = screen->AddComponent<Recorder>();
        a = AddButton("a", {100, 100}, 7);
        b = AddButton("b", {100, 300}, 8);
    }
    Engine::UI::Button* AddButton(const char* name, Engine::Vec2 at, int arg)
    {
        Engine::GameObject* node = Node(name, screen, Box(at, {200, 100}), "button");
        auto* button = node->AddComponent<Engine::UI::Button>();
        button->arg = arg;
        return button;
    }

    Engine::GameObject* screen = nullptr;
    Recorder* recorder = nullptr;
    Engine::UI::Button* a = nullptr;
    Engine::UI::Button* b = nullptr;
};

TEST_F(PointerTest, ClickCallsTheScreenWithTheButtonsArgument)
{
    Click({150, 150});
    Click({290, 390});
    EXPECT_EQ(recorder->args, (std::vector<int>{7, 8}));
}

TEST_F(PointerTest, PressAndReleaseMustBeOnTheSameControl)
{
    struct Case {
        const char* what;
        Engine::Vec2 down, up;
    };
    const Case cases[] = {
        {"released on another button", {150, 150}, {150, 350}},
        {"released on nothing", {150, 150}, {600, 1000}},
        {"pressed on nothing, released on a button", {600, 1000}, {150, 150}},
    };
    for (const Case& c : cases) {
        Pointer(PointerPhase::Down, c.down);
        Pointer(PointerPhase::Up, c.up);
        EXPECT_TRUE(recorder->args.empty()) << c.what;
    }
}

TEST_F(PointerTest, PressShrinksTheControlUntilRelease)
{
    Pointer(PointerPhase::Down, {150, 150});
    EXPECT_TRUE(a->IsPressed());
    EXPECT_LT(a->gameObject()->localScale.x, 1.0f);
    Pointer(PointerPhase::Up, {150, 150});
    EXPECT_FALSE(a->IsPressed());
    EXPECT_EQ(a->gameObject()->localScale, (Engine::Vec2{1, 1}));
}

TEST_F(PointerTest, TopmostControlWinsAndBlocksWhatIsBehind)
{
    // A popup drawn later covers button a; its own button takes the click.
    Engine::GameObject* popup = Node("popup", root, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto* popupRecorder = popup->AddComponent<Recorder>();
    Engine::GameObject* veil = Node("veil", popup, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, "veil");
    Engine::GameObject* ok = Node("ok", veil, Box({120, 120}, {50, 50}), "button");
    ok->AddComponent<Engine::UI::Button>()->arg = 1;

    Click({140, 140});  // on ok, over a
    Click({250, 180});  // on the veil, over a
    EXPECT_EQ(popupRecorder->args, (std::vector<int>{1}));
    EXPECT_TRUE(recorder->args.empty());
}

TEST_F(PointerTest, ControlsThatCannotBeClicked)
{
    a->interactable = false;
    Click({150, 150});
    b->gameObject()->SetActive(false);
    Click({150, 350});
    EXPECT_TRUE(recorder->args.empty());
}

TEST_F(PointerTest, ClickOnADestroyedControlIsDropped)
{
    Pointer(PointerPhase::Down, {150, 150});
    Engine::GameObject::Destroy(a->gameObject());
    Step();
    Pointer(PointerPhase::Up, {150, 150});
    EXPECT_TRUE(recorder->args.empty());
}

TEST_F(PointerTest, PointerOverUiFollowsRaycastGraphics)
{
    Engine::GameObject* label = Node("label", root, Box({400, 600}, {100, 40}), "decoration");
    label->GetComponent<Engine::UI::Image>()->raycastTarget = false;
    EXPECT_TRUE(Engine::Input::IsPointerOverUI({150, 150}));
    EXPECT_FALSE(Engine::Input::IsPointerOverUI({600, 1000}));
    EXPECT_FALSE(Engine::Input::IsPointerOverUI({420, 610}));  // a picture that takes no presses
    b->gameObject()->SetActive(false);
    EXPECT_FALSE(Engine::Input::IsPointerOverUI({150, 350}));
}

// The answer for a still pointer is kept, yet follows the screen: a
// control added, shown, hidden or destroyed under it changes it at once.
TEST_F(PointerTest, PointerOverUiFollowsControlsChangedUnderAStillPointer)
{
    const Engine::Vec2 held{450, 850};
    EXPECT_FALSE(Engine::Input::IsPointerOverUI(held));
    Engine::UI::Button* late = AddButton("late", {400, 800}, 9);
    EXPECT_TRUE(Engine::Input::IsPointerOverUI(held));
    late->gameObject()->SetActive(false);
    EXPECT_FALSE(Engine::Input::IsPointerOverUI(held));
    late->gameObject()->SetActive(true);
    EXPECT_TRUE(Engine::Input::IsPointerOverUI(held));
    screen->SetActive(false);
    EXPECT_FALSE(Engine::Input::IsPointerOverUI(held));
    screen->SetActive(true);
    Engine::GameObject::Destroy(late->gameObject());
    EXPECT_FALSE(Engine::Input::IsPointerOverUI(held));
}

TEST_F(PointerTest, ButtonWithoutAHandlerLogsIt)
{
    Engine::GameObject* lone = Node("lone", nullptr, Box({500, 900}, {100, 100}), "button");
    lone->AddComponent<Engine::UI::Button>();
    Engine::LogCapture log;
    Click({550, 950});
    EXPECT_TRUE(log.Contains("no click handler"));
}

}  // namespace

// What a driver (the JVM runner's clickNode) reads to tell a landed click
// from one that missed a control still moving into place.
TEST_F(PointerTest, TheClickRecordNamesOnlyAControlThatReceivedTheClick)
{
    Click({150, 150});
    EXPECT_EQ(Engine::UI::EventSystem::ClickCount(), 1u);
    EXPECT_EQ(Engine::UI::EventSystem::LastClicked(), a->gameObject()->Id());

    // Pressed where the button was; it moves on before the release.
    Pointer(PointerPhase::Down, {150, 350});
    b->gameObject()->GetComponent<Engine::UI::RectTransform>()->layout = Box({100, 600}, {200, 100});
    Pointer(PointerPhase::Up, {150, 350});
    EXPECT_EQ(Engine::UI::EventSystem::ClickCount(), 1u);
    EXPECT_EQ(Engine::UI::EventSystem::LastClicked(), a->gameObject()->Id());
    EXPECT_EQ(recorder->args, std::vector<int>{7});
}
