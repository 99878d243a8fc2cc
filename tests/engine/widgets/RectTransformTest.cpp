// The rectangle math: anchors, pivot, anchored position and size delta in
// a parent, and scale about the pivot through the tree.
#include <gtest/gtest.h>

#include "DesignSpace.h"
#include "UiFixture.h"

namespace {

using Engine::Rect;
using Engine::UI::LayoutInParent;
using Engine::UI::RectLayout;

TEST(RectLayoutTest, PlacesTheRectangleInItsParent)
{
    struct Case {
        const char* what;
        RectLayout layout;
        Rect expected;
    };
    const Engine::Vec2 parent{400, 200};
    const Case cases[] = {
        {"centred fixed size", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}}, {150, 75, 100, 50}},
        {"centred, moved right and down",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}},
         {160, 95, 100, 50}},
        {"stretched over the parent", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {0, 0, 400, 200}},
        {"stretched with 20 px margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}}, {20, 20, 360, 160}},
        {"top left corner, top left pivot", {{0, 0}, {0, 0}, {0, 0}, {30, 40}, {10, 10}}, {30, 40, 10, 10}},
        {"bottom right corner, own bottom right pivot",
         {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 20}},
         {345, 175, 50, 20}},
        {"horizontal band at the top", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 36}, {-160, 64}}, {80, 36, 240, 64}},
        {"bar filled to 30%", {{0, 0}, {0.3f, 1}, {0.5f, 0.5f}, {0, 0}, {0, -8}}, {0, 4, 120, 192}},
    };
    for (const Case& c : cases) {
        const Rect r = LayoutInParent(c.layout, parent);
        EXPECT_FLOAT_EQ(r.x, c.expected.x) << c.what;
        EXPECT_FLOAT_EQ(r.y, c.expected.y) << c.what;
        EXPECT_FLOAT_EQ(r.w, c.expected.w) << c.what;
        EXPECT_FLOAT_EQ(r.h, c.expected.h) << c.what;
    }
}

class RectTreeTest : public UiTest::UiFixture {};

TEST_F(RectTreeTest, ChildrenFollowTheirParentAndItsScale)
{
    // A 200x100 panel centred on the screen, its child in its top left corner.
    Engine::GameObject* panel = Node("panel", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
    Engine::GameObject* child = Node("child", panel, Box({10, 10}, {20, 20}));
    auto rect = [](Engine::GameObject* o) { return Engine::UI::RectTransform::FrameOf(o).ScreenRect(); };
    EXPECT_EQ(rect(panel), (Rect{260, 590, 200, 100}));
    EXPECT_EQ(rect(child), (Rect{270, 600, 20, 20}));

    // Halving the panel about its centre halves the child's offsets too.
    panel->localScale = {0.5f, 0.5f};
    EXPECT_EQ(rect(panel), (Rect{310, 615, 100, 50}));
    EXPECT_EQ(rect(child), (Rect{315, 620, 10, 10}));

    // A node without its own rectangle takes its parent's.
    Engine::GameObject* plain = Engine::GameObject::Create("plain", panel);
    EXPECT_EQ(rect(plain), rect(panel));
}

TEST(DesignSpaceTest, TheDesignIs720WideAndGrowsWithTheScreenInsteadOfBars)
{
    struct Case {
        int width, height;
        Engine::Vec2 design;
        Rect viewport;
    };
    const Case cases[] = {
        {720, 1280, {720, 1280}, {0, 0, 720, 1280}},
        {540, 960, {720, 1280}, {0, 0, 540, 960}},
        {1080, 2400, {720, 1600}, {0, 0, 1080, 2400}},
        {1440, 3200, {720, 1600}, {0, 0, 1440, 3200}},
        {1080, 2520, {720, 1680}, {0, 0, 1080, 2520}},  // 21:9
        {1536, 2048, {960, 1280}, {0, 0, 1536, 2048}},  // 4:3
        {1768, 2208, {1768 * 1280 / 2208.f, 1280}, {0, 0, 1768, 2208}},
        // Wider than the widest design: bars beside it only.
        {1200, 900, {1080, 1280}, {(1200 - 1080 * 900 / 1280.f) / 2, 0, 1080 * 900 / 1280.f, 900}},
    };
    for (const Case& c : cases) {
        const Engine::Vec2 design = Engine::DesignSpace::ForScreen(c.width, c.height);
        const Rect viewport = Engine::DesignSpace::Viewport(c.width, c.height);
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_NEAR(design.x, c.design.x, 0.01f) << what;
        EXPECT_NEAR(design.y, c.design.y, 0.01f) << what;
        EXPECT_NEAR(viewport.x, c.viewport.x, 0.01f) << what;
        EXPECT_NEAR(viewport.y, c.viewport.y, 0.01f) << what;
        EXPECT_NEAR(viewport.w, c.viewport.w, 0.01f) << what;
        EXPECT_NEAR(viewport.h, c.viewport.h, 0.01f) << what;
        // One design pixel is square on the screen: circles stay round.
        EXPECT_NEAR(viewport.w / design.x, viewport.h / design.y, 1e-4f) << what;
    }
}

class SafeAreaTest : public UiTest::UiFixture {};

TEST_F(SafeAreaTest, ControlsAnchoredToTheScreenStayInsideTheInsetsAndBackgroundsCoverThem)
{
    // 1080x2400 pixels: a 720x1600 design, 1.5 pixels a design pixel, so the
    // 90 and 60 px insets are 60 and 40 design pixels.
    Engine::DesignSpace::FitScreen(1080, 2400);
    Engine::DesignSpace::SetSafeAreaPixels(90, 60);
    EXPECT_EQ(Engine::DesignSpace::SafeInsets(), (Engine::DesignSpace::Insets{60, 40}));
    struct Case {
        const char* what;
        RectLayout layout;
        Rect expected;
    };
    const Case cases[] = {
        {"a bar at the top", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 100}}, {0, 60, 720, 100}},
        {"a button at the bottom", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -20}, {300, 100}}, {210, 1440, 300, 100}},
        {"a popup in the middle", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 800}}, {60, 410, 600, 800}},
        {"a column entry at a quarter",
         {{0, 0.25f}, {0, 0.25f}, {0.5f, 0.5f}, {66, 0}, {112, 112}},
         {10, 60 + 375 - 56, 112, 112}},
        {"a background", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {0, 0, 720, 1600}},
        {"a band behind the top bars, under the notch",
         {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 300}, true},
         {0, 0, 720, 300}},
    };
    for (const Case& c : cases) {
        Engine::GameObject* node = Node(c.what, root, c.layout);
        EXPECT_EQ(Engine::UI::RectTransform::FrameOf(node).ScreenRect(), c.expected) << c.what;
    }
    // Inside a panel the panel's own edges count, not the screen's insets.
    Engine::GameObject* panel = Node("panel", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 800}});
    Engine::GameObject* close = Node("close", panel, {{1, 0}, {1, 0}, {1, 0}, {0, 0}, {72, 72}});
    EXPECT_EQ(Engine::UI::RectTransform::FrameOf(close).ScreenRect(), (Rect{588, 410, 72, 72}));

    // Without insets the top bar is back at the screen's edge.
    Engine::DesignSpace::SetSafeAreaPixels(0, 0);
    EXPECT_EQ(Engine::UI::RectTransform::FrameOf(panel).ScreenRect(), (Rect{60, 400, 600, 800}));
}

}  // namespace
