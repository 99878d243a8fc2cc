// Line breaking, alignment, inline sprites and link boxes, measured with the
// null canvas's metrics (Latin 0.5 em, CJK 1 em, line 1.25 em).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/NullCanvas.h"
#include "render/TextLayout.h"

using namespace Engine;

namespace {

// Left and top alignment put the first line at the origin, so the boxes expected below are plain
// sums of character widths. At the default size a line is 25 px high.
TextStyle Style(float size = 20)
{
    TextStyle style;
    style.fontSize = size;
    style.align = TextStyle::Align::Left;
    style.valign = TextStyle::VAlign::Top;
    return style;
}

// The text of each line, runs joined.
std::vector<std::string> Lines(const TextLayout& layout)
{
    // One entry per line up front, so a line without runs stays as an empty string, as the middle
    // of "a\n\nb" must.
    std::vector<std::string> lines(layout.lines.size());
    for (const TextRun& run : layout.runs) {
        for (std::size_t l = 0; l < layout.lines.size(); ++l) {
            const TextLine& line = layout.lines[l];
            // A run belongs to the line that holds its top edge. The range is half open, so a run
            // starting exactly where one line ends counts for the next line only.
            if (run.box.y >= line.top && run.box.y < line.top + line.height) lines[l] += run.text;
        }
    }
    return lines;
}

// Text that fills the width exactly still fits: "time bonus" is 100 px in 100. Spaces at a break
// are dropped. In "可以提现，到了" the first four characters fill the 80 px, so the comma would start the
// next line; 现 moves down with it instead.
TEST(TextLayout, Wrapping)
{
    // Size 20: a Latin character is 10 px, a CJK character 20 px.
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"hello world foo", 60, {"hello", "world", "foo"}},
        {"hello world", 110, {"hello world"}},
        {"hello   world", 60, {"hello", "world"}},
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},          // a word wider than the box breaks where it must
        {"你好世界朋友们", 60, {"你好世", "界朋友", "们"}},  // CJK breaks between any two characters
        {"可以提现，到了", 80, {"可以提", "现，到了"}},      // a comma never starts a line
        {"ab你好cd", 50, {"ab你", "好cd"}},
        {"one\ntwo", 0, {"one", "two"}},
        {"a\n\nb", 200, {"a", "", "b"}},
        {"long line of words", 0, {"long line of words"}},  // no width: no wrapping
        // Latin breaks at spaces and after a hyphen inside a word, never elsewhere.
        {"Limited-time bonus", 100, {"Limited-", "time bonus"}},
        {"Up to -500 fish", 80, {"Up to", "-500", "fish"}},  // a minus sign is not a hyphen
        {"<b>Merge</b> cats, then sell", 110, {"Merge cats,", "then sell"}},
        {"Tap <sprite=1> to claim", 80, {"Tap ", "to claim"}},  // an icon is one piece
    };
    NullCanvas canvas;
    for (const Case& c : cases) {
        // A height of 0 leaves the box open downwards; only the width matters to these cases.
        const auto layout = canvas.LayoutText(c.text, Style(), {c.width, 0});
        EXPECT_EQ(Lines(*layout), c.lines) << c.text;
    }
}

TEST(TextLayout, WrapOffKeepsOneLine)
{
    NullCanvas canvas;
    TextStyle style = Style();
    style.wrap = false;
    const auto layout = canvas.LayoutText("hello world foo", style, {60, 100});
    EXPECT_EQ(Lines(*layout), std::vector<std::string>{"hello world foo"});
    // Fifteen characters of 10 px: the reported size is that of the text, even where it overflows
    // the 60 px box.
    EXPECT_FLOAT_EQ(layout->size.x, 150);
}

// The free space is 50 px each way, so the middle offsets are 25 and the far ones 50. The size
// stays that of the text and does not grow to the box.
TEST(TextLayout, SizeAndAlignment)
{
    NullCanvas canvas;
    struct Case {
        TextStyle::Align align;
        TextStyle::VAlign valign;
        float x, y;  // the first run's top left
    };
    const std::vector<Case> cases = {
        {TextStyle::Align::Left, TextStyle::VAlign::Top, 0, 0},
        {TextStyle::Align::Center, TextStyle::VAlign::Middle, 25, 25},
        {TextStyle::Align::Right, TextStyle::VAlign::Bottom, 50, 50},
    };
    for (const Case& c : cases) {
        TextStyle style = Style();
        style.align = c.align;
        style.valign = c.valign;
        // "abcde": 50 x 25 in a 100 x 75 box.
        const auto layout = canvas.LayoutText("abcde", style, {100, 75});
        ASSERT_EQ(layout->runs.size(), 1u);
        EXPECT_FLOAT_EQ(layout->runs[0].box.x, c.x);
        EXPECT_FLOAT_EQ(layout->runs[0].box.y, c.y);
        EXPECT_EQ(layout->size, (Vec2{50, 25}));
    }
}

// The tallest run sets the line height, 40 x 1.25 = 50. The smaller run is 25 px high and is
// pushed down until its bottom meets the line's, while the big one starts at the top.
TEST(TextLayout, MixedSizesShareTheLineBottom)
{
    NullCanvas canvas;
    const auto layout = canvas.LayoutText("a<size=40>B</size>", Style(), {0, 0});
    ASSERT_EQ(layout->runs.size(), 2u);
    ASSERT_EQ(layout->lines.size(), 1u);
    EXPECT_FLOAT_EQ(layout->lines[0].height, 50);
    EXPECT_FLOAT_EQ(layout->runs[0].box.y + layout->runs[0].box.h, 50);
    EXPECT_FLOAT_EQ(layout->runs[1].box.y, 0);
    EXPECT_FLOAT_EQ(layout->runs[1].box.x, 10);
}

// An icon is as high as the font size and its width follows the picture: 20 x 64 / 32 = 40. The
// text "12" then runs from 40 to 60, where the second icon starts.
TEST(TextLayout, InlineSpritesTakeTheirPictureAspect)
{
    NullCanvas canvas;
    canvas.SetPictureSize("atlas/icons/3", {64, 32});
    const auto layout = canvas.LayoutText("<sprite=3>12<sprite=0>", Style(), {0, 0});
    ASSERT_EQ(layout->sprites.size(), 2u);
    EXPECT_EQ(layout->sprites[0].index, 3);
    EXPECT_FLOAT_EQ(layout->sprites[0].box.w, 40);
    EXPECT_FLOAT_EQ(layout->sprites[0].box.h, 20);
    ASSERT_EQ(layout->runs.size(), 1u);
    EXPECT_FLOAT_EQ(layout->runs[0].box.x, 40);
    EXPECT_FLOAT_EQ(layout->sprites[1].box.x, 60);
    EXPECT_FLOAT_EQ(layout->sprites[1].box.w, 20);  // unknown picture: square
}

// Both sheets have an icon 1 but with different shapes, so the width tells which was measured: 20
// for the shared square one, 40 for the label's own. The draw call is checked apart, since
// measuring and drawing could use different sheets.
TEST(TextLayout, ALabelsOwnSpriteSheetSizesAndDrawsItsIcons)
{
    NullCanvas canvas;
    canvas.SetPictureSize("atlas/icons/1", {64, 64});
    canvas.SetPictureSize("atlas/wheel/1", {64, 32});
    TextStyle style = Style();
    style.spriteSheet = "atlas/wheel";
    const auto layout = canvas.LayoutText("<sprite=1>", style, {0, 0});
    ASSERT_EQ(layout->sprites.size(), 1u);
    EXPECT_FLOAT_EQ(layout->sprites[0].box.w, 40) << "measured on the label's sheet, not the shared one";
    canvas.DrawText(*layout, {0, 0}, 1);
    ASSERT_FALSE(canvas.Calls().empty());
    EXPECT_EQ(canvas.Calls().back().what, "atlas/wheel/1");
}

TEST(TextLayout, LinkHitBoxes)
{
    NullCanvas canvas;
    // 7 CJK characters of 20 px: "我同意" then two links of 6 characters.
    const auto layout =
        canvas.LayoutText("我同意<link=\"user\">《用户协议》</link>和<link=\"privacy\">《隐私政策》</link>", Style(),
                          {0, 0});
    ASSERT_EQ(layout->links.size(), 2u);
    // Three characters precede the link, 3 x 20 = 60, and its six take 120. The single character
    // between the links fills 180 to 200.
    EXPECT_EQ(layout->links[0].box, (Rect{60, 0, 120, 25}));
    EXPECT_EQ(layout->links[1].box, (Rect{200, 0, 120, 25}));
    struct Probe {
        Vec2 point;
        const char* id;  // null: no link
    };
    // The misses lie before the first link, between the two, just under the 25 px line and past
    // the end at 320.
    const std::vector<Probe> probes = {
        {{70, 10}, "user"},   {{250, 24}, "privacy"}, {{30, 10}, nullptr},
        {{190, 10}, nullptr}, {{250, 26}, nullptr},   {{330, 10}, nullptr},
    };
    for (const Probe& p : probes) {
        const std::string* id = layout->LinkAt(p.point);
        if (p.id) {
            ASSERT_NE(id, nullptr) << p.point.x;
            EXPECT_EQ(*id, p.id);
        } else {
            // gtest evaluates the streamed message only when the check fails, so id is not null
            // where it is dereferenced.
            EXPECT_EQ(id, nullptr) << p.point.x << " " << *id;
        }
    }
}

// One link broken over two lines yields two boxes with the same id, each as wide as its own words;
// the space lost at the break belongs to neither.
TEST(TextLayout, WrappedLinkHasABoxPerLineAndFollowsAlignment)
{
    NullCanvas canvas;
    TextStyle style = Style();
    style.align = TextStyle::Align::Center;
    const auto layout = canvas.LayoutText("ab <link=go>cd ef</link>", style, {50, 0});
    // Lines "ab cd" (50 px) and "ef" (20 px, centred at 15).
    ASSERT_EQ(layout->links.size(), 2u);
    EXPECT_EQ(layout->links[0].box, (Rect{30, 0, 20, 25}));
    EXPECT_EQ(layout->links[1].box, (Rect{15, 25, 20, 25}));
    ASSERT_NE(layout->LinkAt({20, 30}), nullptr);
    EXPECT_EQ(*layout->LinkAt({20, 30}), "go");
    // The point is on the second line but left of the centred text, which starts at (50 - 20) / 2
    // = 15, so the empty margin is not part of the link.
    EXPECT_EQ(layout->LinkAt({5, 30}), nullptr);
}

// Text, style and box size together decide whether a layout is reused. Comparing addresses is
// sound because first is still held, so a new layout cannot take its place in memory.
TEST(TextLayout, UnchangedLabelIsLaidOutOnce)
{
    NullCanvas canvas;
    const auto first = canvas.LayoutText("<b>12</b>", Style(), {100, 40});
    const auto again = canvas.LayoutText("<b>12</b>", Style(), {100, 40});
    EXPECT_EQ(first.get(), again.get());
    EXPECT_EQ(canvas.LayoutCount(), 1);
    TextStyle bigger = Style(30);
    EXPECT_NE(canvas.LayoutText("<b>12</b>", bigger, {100, 40}).get(), first.get());
    EXPECT_NE(canvas.LayoutText("<b>13</b>", Style(), {100, 40}).get(), first.get());
    EXPECT_NE(canvas.LayoutText("<b>12</b>", Style(), {90, 40}).get(), first.get());
    // The first layout plus one each for the changed size, text and width; the repeated call added
    // none.
    EXPECT_EQ(canvas.LayoutCount(), 4);
}

TEST(TextLayout, EmptyAndBrokenText)
{
    NullCanvas canvas;
    const auto empty = canvas.LayoutText("", Style(), {100, 40});
    EXPECT_TRUE(empty->runs.empty());
    // Empty text has no height either, not even that of one blank line.
    EXPECT_EQ(empty->size, (Vec2{0, 0}));
    // A stray byte shows as one narrow replacement character.
    const auto broken = canvas.LayoutText("a\xff", Style(), {0, 0});
    ASSERT_EQ(broken->runs.size(), 1u);
    // The run keeps the original bytes; the replacement character does not enter its text.
    EXPECT_EQ(broken->runs[0].text, "a\xff");
}

}  // namespace
