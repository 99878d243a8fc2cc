// A rig drawn as one composite puts every picture where drawing it slot by
// slot does (facing either way, scaled, with its head turned), the stepped
// loop comes back to the very same poses lap after lap, and a turned object
// is still drawn slot by slot.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GameLoop.h"
#include "GameObject.h"
#include "StaticState.h"
#include "render/Camera.h"
#include "render/CameraCanvas.h"
#include "render/NullCanvas.h"
#include "rig/SkeletonAnimation.h"

using namespace Engine;

namespace skeleton_animation_test {

// A body with a head that nods and a bell turned a quarter on a bone turned back.
std::shared_ptr<const SkeletonData> Rig(int poses)
{
    auto data = std::make_shared<SkeletonData>();
    data->bones = {{"root", -1, {0, 0}, 0, {1, 1}},
                   {"body", 0, {0, 0}, 0, {1, 1}},
                   {"head", 1, {0.1f, 0.3f}, 0, {1, 1}},
                   {"lv", 1, {0, -0.4f}, 90, {1, 1}}};
    data->slots = {{"body", 1, "body_{skin}", {1.4f, 1.2f}, 0, 1},
                   {"head", 2, "head_{skin}", {0.8f, 0.6f}, 0, 1},
                   {"bell", 3, "bell", {0.2f, 0.2f}, -90, 0.5f}};
    data->animations = {{"idle",
                         {{1, AnimationChannel::Property::ScaleY, 0.03f, 1.6f, 0},
                          {2, AnimationChannel::Property::Rotation, 4, 3.2f, 0},
                          {2, AnimationChannel::Property::Y, 0.02f, 1.6f, 0.15f}},
                         3.2f,
                         poses}};
    return data;
}

// A canvas that keeps each composite's key and draws its parts as the base does.
class KeyCanvas final : public Canvas {
public:
    explicit KeyCanvas(Canvas& real) : _real(real) {}
    Vec2 PictureSize(std::string_view picture) override { return _real.PictureSize(picture); }
    void DrawPicture(std::string_view picture, const Rect& dst, const ImageStyle& style) override
    {
        _real.DrawPicture(picture, dst, style);
    }
    void FillRect(const Rect& dst, Color color, float cornerRadius) override
    {
        _real.FillRect(dst, color, cornerRadius);
    }
    void DrawComposite(const Composite& composite, const Rect& dst, bool flipX) override
    {
        keys.emplace_back(composite.key);
        Canvas::DrawComposite(composite, dst, flipX);
    }
    std::shared_ptr<const TextLayout> LayoutText(std::string_view text, const TextStyle& style, Vec2 box) override
    {
        return _real.LayoutText(text, style, box);
    }
    void DrawText(const TextLayout& layout, Vec2 topLeft, float alpha) override
    {
        _real.DrawText(layout, topLeft, alpha);
    }
    void PushClip(const Rect& rect) override { _real.PushClip(rect); }
    void PopClip() override { _real.PopClip(); }

    std::vector<std::string> keys;

private:
    Canvas& _real;
};

class SkeletonAnimationTest : public ::testing::Test {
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

    static SkeletonAnimation* MakeRig(int poses)
    {
        GameObject* object = GameObject::Create("cat");
        auto* rig = object->AddComponent<SkeletonAnimation>(Rig(poses));
        rig->SetSkin("tabby");
        rig->SetAnimation("idle");
        rig->animating = true;
        return rig;
    }
    // Plays `seconds` of frames of 1/60 s.
    static void Play(double seconds)
    {
        for (long i = 0; i < std::lround(seconds * 60); ++i) GameLoop::Instance().Step(1.0 / 60);
    }
    static std::vector<NullCanvas::DrawCall> Drawn(SkeletonAnimation* rig, bool composed)
    {
        NullCanvas screen;
        Camera camera;
        CameraCanvas world(screen, camera);
        rig->composed = composed;
        rig->Draw(world);
        return screen.Calls();
    }
};

TEST_F(SkeletonAnimationTest, ACompositePutsEveryPictureWhereTheSlotsAre)
{
    const struct {
        const char* name;
        float facing;
        Vec2 scale;
        double seconds;  // into the loop: the head turned one way or the other
    } cases[] = {{"right", 1, {1, 1}, 0.9},
                 {"left", -1, {1, 1}, 0.9},
                 {"left, head the other way", -1, {1, 1}, 2.5},
                 {"scaled up", 1, {1.3f, 1.3f}, 1.7},
                 {"scaled, left", -1, {0.8f, 0.8f}, 2.5}};
    for (const auto& c : cases) {
        SkeletonAnimation* rig = MakeRig(0);
        rig->gameObject()->SetPosition({1.5f, -2});
        rig->gameObject()->localScale = c.scale;
        rig->SetScaleX(c.facing);
        rig->FindBone("lv")->SetScaleY(c.facing);
        Play(c.seconds);
        const auto slots = Drawn(rig, false), composite = Drawn(rig, true);
        ASSERT_EQ(slots.size(), 3u) << c.name;
        ASSERT_EQ(composite.size(), slots.size()) << c.name;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            SCOPED_TRACE(std::string(c.name) + ", " + slots[i].what);
            const NullCanvas::DrawCall &a = slots[i], &b = composite[i];
            EXPECT_EQ(b.what, a.what);
            EXPECT_NEAR(b.rect.x, a.rect.x, 1e-3f);
            EXPECT_NEAR(b.rect.y, a.rect.y, 1e-3f);
            EXPECT_NEAR(b.rect.w, a.rect.w, 1e-3f);
            EXPECT_NEAR(b.rect.h, a.rect.h, 1e-3f);
            // The same turn and mirror, written either way round.
            const auto turn = [](const ImageStyle& s) {
                return std::remainder(s.flipX ? s.rotation + 180 : s.rotation, 360.f);
            };
            EXPECT_NEAR(turn(b.image), turn(a.image), 1e-3f);
            EXPECT_EQ(b.image.flipX != b.image.flipY, a.image.flipX != a.image.flipY);
            EXPECT_FLOAT_EQ(b.image.tint.a, a.image.tint.a);
        }
        GameObject::Destroy(rig->gameObject());
        GameLoop::Instance().Step(1.0 / 60);
    }
}

TEST_F(SkeletonAnimationTest, StepsOfTheLoopComeBackAsTheSameComposites)
{
    SkeletonAnimation* rig = MakeRig(16);
    rig->composed = true;
    NullCanvas screen;
    Camera camera;
    CameraCanvas world(screen, camera);
    KeyCanvas keys(world);
    // Five laps of the 3.2 s loop at 60 fps.
    for (int frame = 0; frame < 5 * 192; ++frame) {
        GameLoop::Instance().Step(1.0 / 60);
        rig->Draw(keys);
    }
    ASSERT_EQ(keys.keys.size(), 5u * 192);
    // The first lap shows every pose there is (its poses 0 and 8 look
    // alike: the head's turn is 0 in both and the other channels are a
    // lap ahead); the later laps show only those again.
    const std::set<std::string> firstLap(keys.keys.begin(), keys.keys.begin() + 192);
    const std::set<std::string> all(keys.keys.begin(), keys.keys.end());
    EXPECT_EQ(firstLap.size(), 15u);
    EXPECT_EQ(all, firstLap);
    // Unstepped, a new pose every frame.
    SkeletonAnimation* smooth = MakeRig(0);
    smooth->composed = true;
    KeyCanvas smoothKeys(world);
    for (int frame = 0; frame < 60; ++frame) {
        GameLoop::Instance().Step(1.0 / 60);
        smooth->Draw(smoothKeys);
    }
    EXPECT_EQ(std::set<std::string>(smoothKeys.keys.begin(), smoothKeys.keys.end()).size(), 60u);
}

TEST_F(SkeletonAnimationTest, ATurnedOrUnevenlyScaledObjectIsDrawnSlotBySlot)
{
    const struct {
        const char* name;
        float rotation;
        Vec2 scale;
    } cases[] = {{"turned", 30, {1, 1}}, {"upside down", 0, {1, -1}}, {"stretched", 0, {0.8f, 1.1f}}};
    for (const auto& c : cases) {
        SkeletonAnimation* rig = MakeRig(16);
        rig->composed = true;
        rig->gameObject()->localRotation = c.rotation;
        rig->gameObject()->localScale = c.scale;
        NullCanvas screen;
        Camera camera;
        CameraCanvas world(screen, camera);
        KeyCanvas keys(world);
        rig->Draw(keys);
        EXPECT_TRUE(keys.keys.empty()) << c.name;
        EXPECT_EQ(screen.Calls().size(), 3u) << c.name;
    }
}

}  // namespace skeleton_animation_test
