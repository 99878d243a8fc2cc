// The rig's posing at the window's pose rate, on the shared grid of game
// time: every rig changes pose on the same frames, holds it between them,
// and a step shows the pose of the rig's own animation time. Without a rate
// a rig is posed every frame.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "FrameTime.h"
#include "GameLoop.h"
#include "GameObject.h"
#include "StaticState.h"
#include "rig/SkeletonAnimation.h"

using namespace Engine;

namespace {

constexpr double Frame = 1.0 / 60;
constexpr double Rate = 15;

// One bone that circles once a second: x = cos(2 pi t), y = sin(2 pi t), so
// no two times of a turn give the same pose.
std::shared_ptr<const SkeletonData> Bob()
{
    auto data = std::make_shared<SkeletonData>();
    data->bones = {{"root", -1, {0, 0}, 0, {1, 1}}};
    data->animations = {
        {"bob", {{0, AnimationChannel::Property::X, 1, 1, 0.25f}, {0, AnimationChannel::Property::Y, 1, 1, 0}}}};
    return data;
}

class RigPoseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameLoop::Instance().Reset();
        StaticState::ResetAll();
        SkeletonAnimation::SetPoseRate(Rate);
    }
    void TearDown() override
    {
        GameLoop::Instance().Reset();
        StaticState::ResetAll();
    }
    static SkeletonAnimation* Rig()
    {
        auto* rig = GameObject::Create("cat")->AddComponent<SkeletonAnimation>(Bob());
        rig->SetAnimation("bob");
        rig->animating = true;
        return rig;
    }
    static Vec2 At(const SkeletonAnimation* rig) { return rig->BoneWorldPosition("root"); }
    static float Y(const SkeletonAnimation* rig) { return At(rig).y; }
};

TEST_F(RigPoseTest, RigsStepTogetherOnTheGridAndShowTheirOwnTime)
{
    SkeletonAnimation* first = Rig();
    GameLoop::Instance().Step(Frame);
    // The second starts a few frames later, off the first one's step.
    for (int i = 0; i < 5; ++i) GameLoop::Instance().Step(Frame);
    SkeletonAnimation* second = Rig();
    int secondFrames = 0;
    GameLoop::Instance().Step(Frame);
    ++secondFrames;

    const int frames = 180;
    int changes = 0;
    for (int i = 0; i < frames; ++i) {
        const Vec2 before[] = {At(first), At(second)};
        const auto stepBefore = static_cast<long>(std::floor(Time::time * Rate));
        GameLoop::Instance().Step(Frame);
        ++secondFrames;
        const auto stepNow = static_cast<long>(std::floor(Time::time * Rate));
        const bool firstMoved = !(At(first) == before[0]), secondMoved = !(At(second) == before[1]);
        EXPECT_EQ(firstMoved, stepNow != stepBefore) << "frame " << i;
        EXPECT_EQ(secondMoved, firstMoved) << "frame " << i << ": both rigs step on the same frames";
        if (!secondMoved) continue;
        ++changes;
        const double own = secondFrames * Frame;
        EXPECT_NEAR(Y(second), std::sin(2 * std::numbers::pi * own), 1e-4) << "frame " << i;
    }
    // Three seconds at 60 frames a second, posed 15 times a second.
    EXPECT_NEAR(changes, 3 * Rate, 1);
}

TEST_F(RigPoseTest, ARigStartedOrResetMidStepIsPosedAtOnce)
{
    SkeletonAnimation* rig = Rig();
    GameLoop::Instance().Step(Frame);
    GameLoop::Instance().Step(Frame);
    const float posed = Y(rig);
    EXPECT_NE(posed, 0) << "posed on its first frame";
    // A restart within the same step poses again at the next frame.
    rig->SetAnimation("bob");
    EXPECT_EQ(Y(rig), 0);
    GameLoop::Instance().Step(Frame);
    EXPECT_NEAR(Y(rig), std::sin(2 * std::numbers::pi * Frame), 1e-4);
}

TEST_F(RigPoseTest, WithoutARateEveryFrameIsPosed)
{
    SkeletonAnimation::SetPoseRate(0);
    SkeletonAnimation* rig = Rig();
    for (int i = 1; i <= 12; ++i) {
        GameLoop::Instance().Step(Frame);
        EXPECT_NEAR(Y(rig), std::sin(2 * std::numbers::pi * i * Frame), 1e-4) << "frame " << i;
    }
}

}  // namespace
