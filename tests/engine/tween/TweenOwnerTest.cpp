// Tweens bound to lifetimes: a tween whose target is destroyed or renewed by
// its pool ends without its callback, and a completion whose owner is gone
// does not run although the tween itself finished.
#include <gtest/gtest.h>

#include "TweenFixture.h"

using namespace Engine;
using namespace TweenTest;

namespace {

TEST_F(TweenFixture, ATweenOfARenewedTargetEndsSilentlyAndLeavesTheObjectAlone)
{
    GameObject* unit = Object();
    int completed = 0;
    Tweens::Move(unit, {10, 0}, 1.0).OnComplete([&completed] { ++completed; });
    Frames(2);
    unit->Renew();  // released to its pool and taken again
    unit->SetPosition({-5, -5});
    Frames(10);
    EXPECT_EQ(completed, 0);
    ExpectNear(unit->Position(), {-5, -5});
    EXPECT_EQ(Manager().ActiveCount(), 0);
}

TEST_F(TweenFixture, ACompletionWhoseOwnerIsGoneDoesNotRunWhileOthersDo)
{
    GameObject* target = Object();
    GameObject* screen = Object();
    int owned = 0, unowned = 0;
    Tweens::Move(target, {1, 0}, 0.3).OnComplete({screen, [&owned] { ++owned; }});
    Tweens::Move(target, {1, 0}, 0.3).OnComplete([&unowned] { ++unowned; });
    GameObject::Destroy(screen);
    Frames(5);
    EXPECT_EQ(owned, 0);
    EXPECT_EQ(unowned, 1);
    ExpectNear(target->Position(), {1, 0});
}

TEST_F(TweenFixture, ASequenceOfTwoTargetsEndsSilentlyWhenEitherIsRenewed)
{
    GameObject* a = Object();
    GameObject* b = Object({5, 0});
    int completed = 0;
    Tweens::Sequence()
        .Append(Tweens::Move(a, {1, 0}, 0.2))
        .Join(Tweens::Move(b, {4, 0}, 0.2))
        .Append(Tweens::Move(a, {2, 0}, 0.2))
        .Join(Tweens::Move(b, {3, 0}, 0.2))
        .OnComplete([&completed] { ++completed; });
    Frames(3);
    b->Renew();
    Frames(5);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Manager().ActiveCount(), 0);
}

}  // namespace
