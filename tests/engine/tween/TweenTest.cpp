// Single tweens: values over time, delays, speed-based durations, path
// moves, fades through the alpha views, and callbacks made inside callbacks.
#include <vector>

#include "TweenFixture.h"
#include "render/SpriteRenderer.h"
#include "widgets/CanvasGroup.h"

namespace TweenTest {
namespace {

using namespace Engine;

TEST_F(TweenFixture, MoveByDurationIsLinearAndLandsExactlyWithOneCallback)
{
    GameObject* o = Object({0, 0});
    int calls = 0;
    Tweens::Move(o, {4, -2}, 1.0).OnComplete([&] { ++calls; });

    Frames(5);
    ExpectNear(o->Position(), {2, -1});
    EXPECT_EQ(calls, 0);
    Frames(5);
    // Compared exactly, unlike the halfway check: ten steps of 0.1 may not sum to exactly 1.0, yet
    // the last frame must leave the target value itself, with no rounding residue.
    EXPECT_EQ(o->Position(), (Vec2{4, -2}));
    EXPECT_EQ(calls, 1);
    // Frames past the end show that a finished tween leaves the active count and cannot call back
    // again.
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Manager().ActiveCount(), 0);
}

TEST_F(TweenFixture, DelayHoldsTheStartValueUntilItRunsOut)
{
    GameObject* o = Object({1, 0});
    Tweens::Move(o, {3, 0}, 1.0).SetDelay(0.5);
    // Moved by something else during the delay: the tween starts from there.
    Frames(3);
    // The start value is read when the delay ends, not when the tween is made. Halfway from 2 to 3
    // gives the 2.5 below; a start captured at creation would give 2.
    o->SetPosition({2, 0});
    Frames(2);
    ExpectNear(o->Position(), {2, 0});
    Frames(5);
    ExpectNear(o->Position(), {2.5f, 0});
}

TEST_F(TweenFixture, SpeedBasedMoveTakesDistanceOverSpeed)
{
    GameObject* o = Object({0, 0});
    int calls = 0;
    Tweens::Move(o, {0, 3}, 2.0).SetSpeedBased().OnComplete([&] { ++calls; });  // 3 units at 2 per s: 1.5 s
    // 1.4 s at 2 units per second is 2.8 units, so the fifteenth frame is the one that finishes.
    Frames(14);
    EXPECT_EQ(calls, 0);
    ExpectNear(o->Position(), {0, 2.8f});
    Frames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenFixture, PathMoveKeepsOneSpeedOverSegmentsOfDifferentLength)
{
    GameObject* o = Object({0, 0});
    const Vec2 path[] = {{1, 0}, {1, 3}};  // 1 unit, then 3 units: 4 in all
    Tweens::MovePath(o, path, 2.0);
    Frames(10);  // half the time: 2 units along
    // The object's own position is the start of the path. Two units along means all of the first
    // segment and one unit of the second; equal time per segment would still be at (1, 0).
    ExpectNear(o->Position(), {1, 1});
    Frames(10);
    ExpectNear(o->Position(), {1, 3});
}

TEST_F(TweenFixture, RotationScaleAndEasedValue)
{
    GameObject* o = Object();
    Tweens::Rotate(o, 90, 1.0);
    Tweens::Scale(o, {2, 0.5f}, 1.0).SetEase(Ease::InQuad);
    Frames(5);
    EXPECT_NEAR(o->localRotation, 45, 1e-3f);
    // InQuad at half time is 0.25, so x is 1 + 1 * 0.25 and y is 1 - 0.5 * 0.25, while the uneased
    // rotation is at exactly half.
    ExpectNear(o->localScale, {1.25f, 0.875f});
    Frames(5);
    EXPECT_EQ(o->localScale, (Vec2{2, 0.5f}));
}

TEST_F(TweenFixture, FadesReachSpritesCanvasGroupsAndPlainFloats)
{
    GameObject* o = Object();
    auto* sprite = o->AddComponent<SpriteRenderer>();
    auto* group = o->AddComponent<UI::CanvasGroup>();
    float anchoredY = -20;
    Tweens::Fade(AlphaOf(*sprite), 0, 1.0);
    Tweens::Fade(AlphaOf(*group), 0.5f, 0.5);
    // The lambdas hold the local by reference, so it must outlive every frame in which this tween
    // runs.
    Tweens::To([&] { return anchoredY; }, [&](float v) { anchoredY = v; }, -50, 1.0, o);
    Frames(5);
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-5f);
    // This fade lasts only 0.5 s and has already landed, hence the exact comparison; the other two
    // are halfway.
    EXPECT_EQ(group->alpha, 0.5f);
    EXPECT_NEAR(anchoredY, -35, 1e-4f);
}

TEST_F(TweenFixture, TweenMadeInACallbackStartsOnTheNextFrame)
{
    GameObject* o = Object({0, 0});
    Tweens::Move(o, {1, 0}, 0.1).OnComplete([o] { Tweens::Move(o, {1, 1}, 0.2); });
    Frames(1);
    ExpectNear(o->Position(), {1, 0});
    // The one active tween is the new one. It has not advanced yet: one 0.1 s frame of its 0.2 s
    // later gives y = 0.5.
    EXPECT_EQ(Manager().ActiveCount(), 1);
    Frames(1);
    ExpectNear(o->Position(), {1, 0.5f});
}

TEST_F(TweenFixture, ZeroDurationAndMissingTargets)
{
    GameObject* o = Object();
    int calls = 0;
    Tweens::Move(o, {5, 5}, 0).OnComplete([&] { ++calls; });
    // Even a zero duration is given a frame to apply its end value and call back.
    Frames(1);
    EXPECT_EQ(o->Position(), (Vec2{5, 5}));
    EXPECT_EQ(calls, 1);
    // No target: no tween, and configuring the empty handle is harmless.
    TweenHandle none = Tweens::Move(nullptr, {1, 1}, 1);
    EXPECT_FALSE(none.IsActive());
    // The empty handle drops the callback, so Complete leaves the count at 1.
    none.SetEase(Ease::OutQuad).OnComplete([&] { ++calls; }).Complete();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace TweenTest
