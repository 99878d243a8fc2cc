// Easing curves land exactly on their end points, so a finished tween shows
// its final value, and the plain curves stay inside the range on the way.
#include <gtest/gtest.h>

#include "tween/Ease.h"

namespace {

using Engine::Ease;

constexpr Ease kAll[] = {Ease::Linear,  Ease::InSine,    Ease::OutSine,   Ease::InOutSine, Ease::InQuad,
                         Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,   Ease::OutCubic,  Ease::InOutCubic,
                         Ease::InBack,  Ease::OutBack,   Ease::InOutBack, Ease::OutBounce, Ease::OutElastic};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneAndClampsOutsideTime)
{
    for (Ease ease : kAll) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(Engine::Evaluate(ease, 0), 0);
        EXPECT_EQ(Engine::Evaluate(ease, 1), 1);
        EXPECT_EQ(Engine::Evaluate(ease, -0.5f), 0);
        EXPECT_EQ(Engine::Evaluate(ease, 2), 1);
    }
}

TEST(EaseTest, MidpointsOfTheCurvesHaveTheirShape)
{
    struct Case {
        Ease ease;
        float at, expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},  {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.5f, 0.5f}, {Ease::InCubic, 0.5f, 0.125f},   {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f}, {Ease::OutSine, 1.0f / 3, 0.5f}, {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Engine::Evaluate(c.ease, c.at), c.expected, 1e-5f);
    }
    EXPECT_LT(Engine::Evaluate(Ease::InBack, 0.2f), 0);   // pulls back before leaving
    EXPECT_GT(Engine::Evaluate(Ease::OutBack, 0.8f), 1);  // overshoots before landing
}

}  // namespace
