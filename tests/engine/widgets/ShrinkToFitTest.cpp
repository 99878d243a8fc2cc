// A page's block between its header and its bottom buttons: kept at full
// size when it fits, shrunk about its top edge when the band is short, never
// below its least scale, and clear of the insets in the whole screen.
#include <gtest/gtest.h>

#include "DesignSpace.h"
#include "UiFixture.h"
#include "widgets/ShrinkToFit.h"

namespace {

using Engine::UI::RectTransform;

class ShrinkToFitTest : public UiTest::UiFixture {
protected:
    // A 400 px block 100 px below the top of `parent`, 150 px kept below it.
    Engine::GameObject* Block(Engine::GameObject* parent)
    {
        Engine::GameObject* block = Node("block", parent, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 100}, {0, 400}});
        auto* fit = block->AddComponent<Engine::UI::ShrinkToFit>();
        fit->bottom = 150;
        fit->minScale = 0.8f;
        fit->Fit();
        return block;
    }
};

TEST_F(ShrinkToFitTest, TheBlockShrinksAboutItsTopOnlyAsFarAsTheBandIsShort)
{
    struct Case {
        float height;  // of the parent
        float scale;
    };
    const Case cases[] = {
        {800, 1},     // room to spare: never grown
        {650, 1},     // exactly enough
        {610, 0.9f},  // 360 px of room
        {400, 0.8f},  // too short: the least scale
    };
    for (const Case& c : cases) {
        Engine::GameObject* parent = Node("page", root, Box({0, 0}, {300, c.height}));
        Engine::GameObject* block = Block(parent);
        const Engine::Rect r = RectTransform::FrameOf(block).ScreenRect();
        EXPECT_NEAR(block->localScale.x, c.scale, 1e-4) << c.height;
        EXPECT_FLOAT_EQ(block->localScale.x, block->localScale.y) << c.height;
        EXPECT_FLOAT_EQ(r.y, 100) << c.height << ": the top stays";
        EXPECT_NEAR(r.x + r.w / 2, 150, 1e-3) << c.height << ": centred";
    }
}

TEST_F(ShrinkToFitTest, InTheWholeScreenTheBottomInsetIsNotRoom)
{
    Engine::DesignSpace::FitScreen(720, 1280);
    Engine::GameObject* full = Block(root);
    EXPECT_FLOAT_EQ(full->localScale.x, 1);
    // The block's top 100 px below a 630 px top inset, 150 px kept above a
    // 40 px bottom inset: 1240 - 150 - 730 = 360 px of room for 400.
    Engine::DesignSpace::SetSafeAreaPixels(630, 40);
    full->GetComponent<Engine::UI::ShrinkToFit>()->Fit();
    EXPECT_NEAR(full->localScale.x, 0.9f, 1e-4);
    Engine::DesignSpace::SetSafeAreaPixels(0, 0);
}

}  // namespace
