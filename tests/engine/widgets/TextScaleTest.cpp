// Large text: a label is laid out a quarter larger, shrinks to fit its box
// when the larger size would not, and never goes below its normal size.
#include <gtest/gtest.h>

#include "render/NullCanvas.h"
#include "widgets/TextScale.h"

namespace {

using Engine::UI::TextScale;

TEST(TextScaleTest, LargeTextShrinksToFitButNeverBelowTheNormalSize)
{
    // The measuring metrics: a Latin character is half the font size wide,
    // so "abcdefghij" at 20 is 100 px.
    Engine::NullCanvas canvas;
    Engine::TextStyle oneLine;
    oneLine.fontSize = 20;
    oneLine.wrap = false;
    struct Case {
        const char* what;
        bool large;
        float boxWidth;
        float expectedSize;
    };
    const Case cases[] = {
        {"normal size", false, 200, 20},
        {"room for the large size", true, 200, 25},
        {"shrunk to the box", true, 110, 22},
        {"too long even at normal: stays normal", true, 90, 20},
    };
    for (const Case& c : cases) {
        TextScale::SetLarge(c.large);
        const auto layout = TextScale::LayOut(canvas, "abcdefghij", oneLine, {c.boxWidth, 40});
        ASSERT_FALSE(layout->runs.empty());
        EXPECT_NEAR(layout->runs[0].fontSize, c.expectedSize, 0.01f) << c.what;
    }
    // Wrapped text fits by its height: two lines at 25 fit 80, not 40.
    Engine::TextStyle wrapped = oneLine;
    wrapped.wrap = true;
    TextScale::SetLarge(true);
    EXPECT_NEAR(TextScale::LayOut(canvas, "abcd efgh", wrapped, {70, 80})->runs[0].fontSize, 25, 0.01f);
    EXPECT_LT(TextScale::LayOut(canvas, "abcd efgh", wrapped, {70, 40})->runs[0].fontSize, 25);
    TextScale::SetLarge(false);
}

}  // namespace
