// The frame renderer's walk: what is drawn, in which order, and under which
// clip, recorded by the null canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameLoop.h"
#include "GameObject.h"
#include "StaticState.h"
#include "render/Camera.h"
#include "render/CameraCanvas.h"
#include "render/ClipMask.h"
#include "render/FrameRenderer.h"
#include "render/NullCanvas.h"
#include "render/SpriteRenderer.h"

using namespace Engine;

namespace {

// A screen picture named after its object, at a fixed rectangle.
class Box : public Drawable {
public:
    explicit Box(Rect rect) : _rect(rect) {}
    void Draw(Canvas& canvas) override { canvas.DrawPicture(gameObject()->Name(), _rect, {}); }

private:
    Rect _rect;
};

// Each test starts and ends with an empty tree, since objects and the main camera live in
// process-wide state rather than in the fixture. The canvas is a plain member, and gtest builds a
// new fixture for each test, so recorded calls do not carry over.
class FrameRendererTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameLoop::Instance().Reset();
        StaticState::ResetAll();
    }
    void TearDown() override
    {
        GameLoop::Instance().Reset();
        StaticState::ResetAll();
    }

    // A null parent makes the object a root. Siblings are drawn in the order they are made, so the
    // order of the Make calls in a test is part of its expectation.
    static GameObject* Make(const char* name, GameObject* parent, Rect rect = {0, 0, 10, 10})
    {
        GameObject* o = GameObject::Create(name, parent);
        o->AddComponent<Box>(rect);
        return o;
    }
    // The picture name also names the object, and it is what canvas.Order() reports for a sprite.
    // Sprites start as roots, one world unit square.
    static SpriteRenderer* Sprite(const char* picture, Vec2 position, int order)
    {
        GameObject* o = GameObject::Create(picture);
        o->localPosition = position;
        auto* sprite = o->AddComponent<SpriteRenderer>();
        sprite->picture = picture;
        sprite->size = {1, 1};
        sprite->sortingOrder = order;
        return sprite;
    }

    NullCanvas canvas;
};

// The sprites are made after the ui tree yet come out first, so the world pass does not depend on
// creation order. Only the tie at order 5 falls back to it: floor (-1), then cat_front before
// cat_back.
TEST_F(FrameRendererTest, WorldBySortingOrderThenScreenInTreeOrder)
{
    GameObject* ui = Make("ui", nullptr);
    GameObject* panel = Make("panel", ui);
    Make("button", panel);
    Make("label", panel);
    Make("popup", ui);
    Sprite("cat_front", {0, 0}, 5);
    Sprite("floor", {0, 0}, -1);
    Sprite("cat_back", {0, 0}, 5);  // same order: tree order

    RenderFrame(canvas);
    EXPECT_EQ(canvas.Order(),
              (std::vector<std::string>{"floor", "cat_front", "cat_back", "ui", "panel", "button", "label", "popup"}));
}

// The two switches reach differently. An inactive object takes its whole subtree with it, while a
// disabled component silences only its own drawing, so under_off still appears beneath the
// disabled off.
TEST_F(FrameRendererTest, InactiveSubtreesAndDisabledDrawablesAreSkipped)
{
    GameObject* ui = Make("ui", nullptr);
    GameObject* hidden = Make("hidden", ui);
    Make("under_hidden", hidden);
    GameObject* off = Make("off", ui);
    Make("under_off", off);
    hidden->SetActive(false);
    off->GetComponent<Box>()->SetEnabled(false);
    // The sprite's own object and component stay on; only the inactive parent hides it. This shows
    // that the world pass honours the tree as well.
    Sprite("hidden_sprite", {0, 0}, 0)->gameObject()->SetParent(hidden);
    Sprite("disabled_sprite", {0, 0}, 0)->SetEnabled(false);

    RenderFrame(canvas);
    EXPECT_EQ(canvas.Order(), (std::vector<std::string>{"ui", "under_off"}));
}

// Clipped pictures are still recorded, with a clippedAway flag, so the order lists all six boxes.
// The mask objects carry no Box and so do not show up in it.
TEST_F(FrameRendererTest, MasksClipTheirChildrenOnlyAndNestByIntersection)
{
    GameObject* ui = Make("ui", nullptr);
    GameObject* scroll = GameObject::Create("scroll", ui);
    scroll->AddComponent<ClipMask>()->rect = {100, 100, 200, 200};
    Make("row", scroll, {150, 150, 10, 10});
    Make("far_row", scroll, {400, 400, 10, 10});
    GameObject* inner = GameObject::Create("inner", scroll);
    // This mask spans 250 to 450 on both axes and the outer one 100 to 300, so their overlap is
    // 250 to 300: the 50 by 50 clip expected for deep.
    inner->AddComponent<ClipMask>()->rect = {250, 250, 200, 200};
    Make("deep", inner, {260, 260, 10, 10});
    GameObject* apart = GameObject::Create("apart", scroll);
    apart->AddComponent<ClipMask>()->rect = {500, 500, 10, 10};
    // The box lies inside the outer mask, so only the empty overlap with the mask at 500 can clip
    // it away.
    Make("nowhere", apart, {150, 150, 10, 10});
    // It has the same rectangle as far_row but sits outside scroll, so it must be visible again
    // under the full screen clip.
    Make("after", ui, {400, 400, 10, 10});

    RenderFrame(canvas);
    ASSERT_EQ(canvas.Order(), (std::vector<std::string>{"ui", "row", "far_row", "deep", "nowhere", "after"}));
    const auto& calls = canvas.Calls();
    EXPECT_EQ(calls[1].clip, (Rect{100, 100, 200, 200}));
    EXPECT_FALSE(calls[1].clippedAway);
    EXPECT_TRUE(calls[2].clippedAway);
    EXPECT_EQ(calls[3].clip, (Rect{250, 250, 50, 50}));
    EXPECT_TRUE(calls[4].clippedAway);  // disjoint masks leave nothing
    EXPECT_EQ(calls[5].clip, (Rect{0, 0, 720, 1280}));
    EXPECT_FALSE(calls[5].clippedAway);
    // Every clip pushed during the walk has been popped, or the next frame would start under a
    // leftover clip.
    EXPECT_EQ(canvas.ClipDepth(), 0);
}

// ui_root is made first and would lead in plain tree order; being persistent moves it behind the
// scene's roots, and so on top.
TEST_F(FrameRendererTest, PersistentRootsDrawAboveTheScene)
{
    GameObject* ui = Make("ui_root", nullptr);
    GameObject::DontDestroyOnLoad(ui);
    Make("board_overlay", nullptr);
    RenderFrame(canvas);
    EXPECT_EQ(canvas.Order(), (std::vector<std::string>{"board_overlay", "ui_root"}));
}

TEST_F(FrameRendererTest, SpriteRendererDrawsThroughTheMainCamera)
{
    SpriteRenderer* cat = Sprite("cat", {1, 2}, 0);
    canvas.SetPictureSize("play_area", {300, 150});
    SpriteRenderer* area = Sprite("play_area", {0, 0}, 0);
    area->size = {};  // natural size: 3 x 1.5 world units
    // The negative x scale mirrors the picture and doubles its width to 6 units, while the
    // rectangles below keep a positive width.
    area->gameObject()->localScale = {-2, 1};
    Camera::Main().position = {0, 1};

    RenderFrame(canvas);
    const auto& calls = canvas.Calls();
    ASSERT_EQ(calls.size(), 2u);
    // (1, 2) is 100 px right of and 100 px above the centre (360, 640).
    EXPECT_EQ(calls[0].rect, (Rect{410, 490, 100, 100}));
    // The camera is at y = 1, so the object at the origin is centred 100 px below the screen
    // centre, at (360, 740). Half of 600 by 150 taken off gives the corner (60, 665).
    EXPECT_EQ(calls[1].rect, (Rect{60, 665, 600, 150}));
    EXPECT_TRUE(calls[1].image.flipX);
    EXPECT_FALSE(calls[0].image.flipX);
    CameraCanvas world(canvas, Camera::Main());
    // World rectangles start at the lower left because y points up: (0, 0) less half of 6 by 1.5
    // gives (-3, -0.75).
    EXPECT_EQ(area->Bounds(world), (Rect{-3, -0.75f, 6, 1.5f}));
    EXPECT_EQ(cat->Bounds(world), (Rect{0.5f, 1.5f, 1, 1}));
}

// The scale is 720 px divided by visibleWidth: 7.2 gives 100 px a unit, 14.4 gives 50. Screen y
// points down, so (1, 1) at 50 px a unit lands at (360 + 50, 640 - 50). Each case is also
// converted back.
TEST(Camera, Conversions)
{
    struct Case {
        Vec2 cameraPosition;
        float visibleWidth;
        Vec2 world, screen;
    };
    const std::vector<Case> cases = {
        {{0, 0}, 7.2f, {0, 0}, {360, 640}},         {{0, 0}, 7.2f, {-3.6f, 6.4f}, {0, 0}},
        {{0, 0}, 7.2f, {3.6f, -6.4f}, {720, 1280}}, {{1, -2}, 7.2f, {1, -2}, {360, 640}},
        {{0, 0}, 14.4f, {1, 1}, {410, 590}},
    };
    for (const Case& c : cases) {
        Camera camera;
        camera.position = c.cameraPosition;
        camera.visibleWidth = c.visibleWidth;
        const Vec2 s = camera.WorldToScreen(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(s.y, c.screen.y, 1e-3) << c.world.x << "," << c.world.y;
        const Vec2 w = camera.ScreenToWorld(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4);
        EXPECT_NEAR(w.y, c.world.y, 1e-4);
    }
    Camera camera;
    const Rect screen = camera.WorldToScreen(Rect{0, 0, 1, 2});  // lower left at the centre
    // The corner changes with the direction of y: the rectangle's top is 200 px above the centre,
    // so y is 640 - 200 = 440.
    EXPECT_EQ(screen, (Rect{360, 440, 100, 200}));
    EXPECT_EQ(camera.ScreenToWorld(screen), (Rect{0, 0, 1, 2}));
}

// This test has no fixture, so it resets the shared camera itself. A width of 3 left in place
// would give 240 px a unit instead of 100.
TEST(Camera, MainStartsCleanAfterReset)
{
    Camera::Main().position = {5, 5};
    Camera::Main().visibleWidth = 3;
    StaticState::ResetAll();
    EXPECT_EQ(Camera::Main().position, (Vec2{0, 0}));
    EXPECT_FLOAT_EQ(Camera::Main().PixelsPerUnit(), 100);
}

}  // namespace
