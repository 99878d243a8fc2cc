// Text on the software-rendered SDL canvas with the installed CJK font:
// glyphs reach the surface, a centred line is drawn centred, and an
// unchanged label is not rasterised again.
#include <gtest/gtest.h>

#include <algorithm>

#include "SdlTestCanvas.h"
#include "render/TextLayout.h"

using namespace Engine;

namespace {

// Labels go through the canvas in two stages: LayoutText turns markup, style and box into a
// layout, and DrawText puts that layout on the surface at a position and an alpha. The tests then
// look either at pixels, read back through the base fixture, or at the canvas's counters. The
// shared style aligns left and top, so ink begins at the draw position and the area to scan
// follows from the layout's size.
class SdlCanvasText : public SdlTest::CanvasTest {
protected:
    static TextStyle Style()
    {
        TextStyle style;
        style.fontSize = 40;
        style.align = TextStyle::Align::Left;
        style.valign = TextStyle::VAlign::Top;
        return style;
    }
};

TEST_F(SdlCanvasText, FoundFontCoversCjk)
{
    const std::string family = canvas->Font().family;
    EXPECT_TRUE(family == "WenQuanYi Micro Hei" || family == "Droid Sans Fallback") << family;
}

TEST_F(SdlCanvasText, LatinAndCjkTextInkTheSurface)
{
    const auto layout = canvas->LayoutText("猫咪 Cat <b>合成</b>", Style(), {600, 100});
    // The bold tag splits the text in two: the plain part before it and the bold part inside.
    ASSERT_EQ(layout->runs.size(), 2u);
    // CJK glyphs are about an em wide, Latin ones narrower.
    EXPECT_GT(layout->size.x, 40 * 4 + 20 * 3);
    // With the lower bound of 40 * 4 + 20 * 3 = 220, this shows that the size is measured from the
    // text and is not the 600 wide box.
    EXPECT_LT(layout->size.x, 600);
    canvas->DrawText(*layout, {50, 100}, 1);
    const int ink = InkIn({50, 100, static_cast<int>(layout->size.x), static_cast<int>(layout->size.y)});
    EXPECT_GT(ink, 400);
    // This control area starts 200 pixels below the text; ink here would mean stray drawing or a
    // surface that was not cleared.
    EXPECT_EQ(InkIn({50, 300, 600, 100}), 0);
    // Tint and alpha reach the glyphs.
    canvas->Clear({0, 0, 0, 1});
    TextStyle red = Style();
    red.color = {1, 0, 0, 1};
    canvas->DrawText(*canvas->LayoutText("猫", red, {0, 0}), {0, 0}, 1);
    int redPixels = 0, otherPixels = 0;
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 50; ++x) {
            const SDL_Color c = Pixel(x, y);
            // Smoothed edges blend towards the black background, so only nearly full red is
            // counted, while no pixel at all may show green or blue.
            if (c.r > 200) ++redPixels;
            if (c.g > 40 || c.b > 40) ++otherPixels;
        }
    }
    EXPECT_GT(redPixels, 50);
    EXPECT_EQ(otherPixels, 0);
}

// A line is placed by its measured width: measured glyph by glyph, a bold
// line must come out as wide as it is drawn, or a centred title sits off
// to one side.
TEST_F(SdlCanvasText, ACentredLineIsDrawnCentred)
{
    for (const bool bold : {false, true}) {
        for (const char* text : {"Welcome Packet", "新人红包", "Lucky Wheel"}) {
            canvas->Clear({0, 0, 0, 1});
            TextStyle style = Style();
            style.fontSize = 48;
            style.bold = bold;
            style.align = TextStyle::Align::Center;
            style.wrap = false;
            canvas->DrawText(*canvas->LayoutText(text, style, {600, 80}), {60, 100}, 1);
            int left = 720, right = -1;
            for (int x = 0; x < 720; ++x) {
                if (InkIn({x, 100, 1, 80}) == 0) continue;
                left = std::min(left, x);
                right = std::max(right, x);
            }
            ASSERT_GE(right, left) << text;
            // The box's centre is x 360; glyphs' side bearings allow a few pixels.
            EXPECT_NEAR((left + right + 1) / 2.0, 360.0, 3.0) << text << (bold ? " bold" : "");
        }
    }
}

TEST_F(SdlCanvasText, UnchangedLabelIsNotRasterisedAgain)
{
    TextStyle style = Style();
    style.outlineColor = {0, 0, 0, 1};
    style.outlineWidth = 2;
    const auto first = canvas->LayoutText("1234 金币", style, {400, 60});
    canvas->DrawText(*first, {0, 0}, 1);
    const auto afterFirst = canvas->GetStats();
    EXPECT_EQ(afterFirst.textRasterisations, 2);  // fill and outline
    for (int frame = 0; frame < 5; ++frame) {
        canvas->BeginFrame();
        const auto again = canvas->LayoutText("1234 金币", style, {400, 60});
        // The first layout is still held, so an equal address means reuse and not a new layout at
        // a freed address.
        EXPECT_EQ(again.get(), first.get());
        // Alpha differs from the first draw on purpose: fading a label must not rasterise it
        // again.
        canvas->DrawText(*again, {0, 0}, 0.5f);
    }
    EXPECT_EQ(canvas->GetStats().textRasterisations, afterFirst.textRasterisations);
    EXPECT_EQ(canvas->GetStats().layouts, afterFirst.layouts);
    canvas->DrawText(*canvas->LayoutText("1235 金币", style, {400, 60}), {0, 0}, 1);
    // One changed digit costs a new fill and a new outline, so the count goes from 2 to 4.
    EXPECT_EQ(canvas->GetStats().textRasterisations, afterFirst.textRasterisations + 2);
}

TEST_F(SdlCanvasText, InlineSpritesDrawFromTheIconSheet)
{
    WritePng("atlas/icons/2", 32, 32, SDL_Color{0, 0, 255, 255});
    const auto layout = canvas->LayoutText("<sprite=2>", Style(), {0, 0});
    ASSERT_EQ(layout->sprites.size(), 1u);
    canvas->DrawText(*layout, {100, 100}, 1);
    const Rect& b = layout->sprites[0].box;
    // The sprite's box is relative to the layout, so the draw position is added; the centre stays
    // clear of blended edges.
    const SDL_Color c = Pixel(100 + static_cast<int>(b.x + b.w / 2), 100 + static_cast<int>(b.y + b.h / 2));
    EXPECT_TRUE(SdlTest::Near(c, SDL_Color{0, 0, 255, 255}));
}

}  // namespace
