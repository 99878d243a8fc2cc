// A clean loop and tween manager per test, and frames of a fixed length.
#pragma once

#include <gtest/gtest.h>

#include "GameLoop.h"
#include "GameObject.h"
#include "StaticState.h"
#include "tween/TweenManager.h"
#include "tween/Tweens.h"

namespace TweenTest {

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }

    static void Clean()
    {
        Engine::GameLoop::Instance().Reset();
        Engine::StaticState::ResetAll();
    }
    // Frames of 0.1 s, a length that adds up exactly enough for the tests.
    static void Frames(int n, double dt = 0.1)
    {
        for (int i = 0; i < n; ++i) Engine::GameLoop::Instance().Step(dt);
    }
    static Engine::TweenManager& Manager() { return Engine::TweenManager::Instance(); }
    static Engine::GameObject* Object(Engine::Vec2 at = {})
    {
        auto* o = Engine::GameObject::Create("target");
        o->SetPosition(at);
        return o;
    }
};

inline void ExpectNear(Engine::Vec2 actual, Engine::Vec2 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

}  // namespace TweenTest
