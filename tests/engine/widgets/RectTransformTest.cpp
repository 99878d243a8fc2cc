// The rectangle math: anchors, pivot, anchored position and size delta in
// a parent, and scale about the pivot through the tree.
#include <gtest/gtest.h>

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

}  // namespace
