/*
 * Checks how queued pointer events become per-frame button and touch states, and how the answer to
 * "is this point over the UI" is cached. Events go in through Queue and show after the next
 * BeginFrame, which also ends the one-frame states of the frame before. All of it is static state,
 * so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include "Input.h"
#include "TreeVersion.h"

using namespace Engine;

namespace {
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};
}  // namespace

TEST_F(InputTest, MouseButtonStatesFollowTheFrame)
{
    Input::Queue({PointerPhase::Down, {10, 20}, 0});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::GetMouseButton());
    EXPECT_EQ(Input::MousePosition(), (Vec2{10, 20}));
    Input::Queue({PointerPhase::Move, {30, 40}, 0});
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::GetMouseButton());
    Input::Queue({PointerPhase::Up, {30, 40}, 0});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_FALSE(Input::GetMouseButton());
    // A frame without events ends the Up state, which lasts one frame just as Down does.
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonUp());
}

TEST_F(InputTest, TouchesBeginMoveAndEndOnce)
{
    Input::Queue({PointerPhase::Down, {1, 1}, 1});
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, PointerPhase::Down);
    Input::Queue({PointerPhase::Move, {5, 5}, 1});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, PointerPhase::Move);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{5, 5}));
    Input::Queue({PointerPhase::Up, {5, 5}, 1});
    Input::BeginFrame();
    // A lifted finger stays listed for one more frame with the Up phase, so callers can see the
    // end of the touch; the next frame drops it.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, PointerPhase::Up);
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, OverUiTestIsWhatTheUiInstalls)
{
    // With no test installed, no point counts as over the UI.
    EXPECT_FALSE(Input::IsPointerOverUI({1, 1}));
    Input::SetPointerOverUITest([](Vec2 p) { return p.y < 100; });
    EXPECT_TRUE(Input::IsPointerOverUI({1, 1}));
    EXPECT_FALSE(Input::IsPointerOverUI({1, 200}));
    Input::SetPointerOverUITest(nullptr);
}

TEST_F(InputTest, OverUiIsAskedOncePerPointerEventAndTreeChange)
{
    int asked = 0;
    Input::SetPointerOverUITest([&asked](Vec2) {
        ++asked;
        return true;
    });
    const Vec2 held{10, 20};
    for (int frame = 0; frame < 5; ++frame) {
        Input::BeginFrame();
        // Five frames ask about the same point, but only the first reaches the installed test.
        EXPECT_TRUE(Input::IsPointerOverUI(held));
    }
    EXPECT_EQ(asked, 1);  // a still finger, nothing changed
    Input::IsPointerOverUI({11, 20});
    EXPECT_EQ(asked, 2);  // another point
    // Only the latest point's answer is kept, so going back to an earlier point asks again.
    Input::IsPointerOverUI(held);
    EXPECT_EQ(asked, 3);  // the last answer was for the other point
    // The move ends at the same point, yet any pointer event drops the kept answer.
    Input::Queue({PointerPhase::Move, held, 1});
    Input::BeginFrame();
    Input::IsPointerOverUI(held);
    EXPECT_EQ(asked, 4);  // a pointer event
    TreeVersion::Bump();
    Input::IsPointerOverUI(held);
    EXPECT_EQ(asked, 5);  // the tree changed
    // The installed test refers to the local counter, so it is removed before the counter goes out
    // of scope.
    Input::SetPointerOverUITest(nullptr);
}
