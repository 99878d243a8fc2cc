// The markup parser: each tag's effect, nesting, and malformed markup shown
// as text rather than swallowed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/RichText.h"

using namespace Engine;

namespace {

// Size 20 and opaque white differ from the sizes and colours the tags set below, so a tag without
// effect fails the test. Percent sizes are worked out from this 20.
TextStyle Base()
{
    TextStyle style;
    style.fontSize = 20;
    style.color = {1, 1, 1, 1};
    return style;
}

// A sprite span is written as its index in brackets, so a parsed icon cannot be mistaken for
// markup kept as text: a parsed <sprite=3> gives "[3]".
std::string Plain(const RichText& rich)
{
    std::string out;
    for (const TextSpan& span : rich.spans)
        out += span.sprite >= 0 ? "[" + std::to_string(span.sprite) + "]" : span.text;
    return out;
}

// A rejected opening tag opens nothing, so its closing tag is unmatched and shows as well, as in
// the "nope" case. A stray "<" does not spoil the tag right after it: "<<b>x</b>" gives "<x".
TEST(RichText, MalformedMarkupShowsAsText)
{
    struct Case {
        const char* input;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"a < b", "a < b"},
        {"1<2 and 3>2", "1<2 and 3>2"},
        {"<b", "<b"},
        {"x</b>y", "x</b>y"},
        {"<color=nope>hi</color>", "<color=nope>hi</color>"},
        {"<color=#12345>hi", "<color=#12345>hi"},
        {"<color=#GGGGGG>hi", "<color=#GGGGGG>hi"},
        {"<size=abc>hi", "<size=abc>hi"},
        {"<size=-3>hi", "<size=-3>hi"},
        {"<sprite=-1>", "<sprite=-1>"},
        {"<sprite=x>", "<sprite=x>"},
        {"<link=>x</link>", "<link=>x</link>"},
        {"<unknown>x", "<unknown>x"},
        {"<<b>x</b>", "<x"},
        {"<b>x</b></b>", "x</b>"},
    };
    for (const Case& c : cases) EXPECT_EQ(Plain(ParseRichText(c.input, Base())), c.shown) << c.input;
}

// Each change of style starts a new span, which makes six. Closing a tag brings back only what
// that tag changed: after </size>, "e" is at 20 again, and "f" is plain white once colour and bold
// are closed.
TEST(RichText, TagsStyleTheirContentAndNest)
{
    const RichText rich = ParseRichText("a<b>b<color=#ff0000>c<size=40>d</size>e</color></b><u>f</u>", Base());
    ASSERT_EQ(rich.spans.size(), 6u);
    const auto& s = rich.spans;
    EXPECT_EQ(s[0].text, "a");
    EXPECT_FALSE(s[0].bold);
    EXPECT_EQ(s[1].text, "b");
    EXPECT_TRUE(s[1].bold);
    EXPECT_EQ(s[2].text, "c");
    EXPECT_EQ(s[2].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(s[3].text, "d");
    EXPECT_EQ(s[3].fontSize, 40);
    EXPECT_TRUE(s[3].bold);
    EXPECT_EQ(s[3].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(s[4].text, "e");
    EXPECT_EQ(s[4].fontSize, 20);
    EXPECT_EQ(s[5].text, "f");
    EXPECT_TRUE(s[5].underline);
    EXPECT_FALSE(s[5].bold);
    EXPECT_EQ(s[5].color, (Color{1, 1, 1, 1}));
}

// Six digits leave alpha at 1, while eight carry it in the last pair, so 80 becomes 0x80 / 255.
// Quotes around the value are optional and "Red" shows that a name may be capitalised. The tags
// are never closed and hold to the end of the text.
TEST(RichText, ColourForms)
{
    struct Case {
        const char* tag;
        Color color;
    };
    const std::vector<Case> cases = {
        {"<color=#FF6223>", {1, 0x62 / 255.f, 0x23 / 255.f, 1}},
        {"<color=#ff622380>", {1, 0x62 / 255.f, 0x23 / 255.f, 0x80 / 255.f}},
        {"<color=\"#00ff00\">", {0, 1, 0, 1}},
        {"<color=Red>", {1, 0, 0, 1}},
        {"<color=black>", {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        const RichText rich = ParseRichText(std::string(c.tag) + "x", Base());
        ASSERT_EQ(rich.spans.size(), 1u) << c.tag;
        EXPECT_EQ(rich.spans[0].color, c.color) << c.tag;
    }
}

// 150% of the base size 20 is 30, while a bare number is the size itself and may have a fraction.
TEST(RichText, SizePercentIsRelativeToTheLabel)
{
    const RichText rich = ParseRichText("<size=150%>x</size><size=12.5>y", Base());
    ASSERT_EQ(rich.spans.size(), 2u);
    EXPECT_FLOAT_EQ(rich.spans[0].fontSize, 30);
    EXPECT_FLOAT_EQ(rich.spans[1].fontSize, 12.5f);
}

// A span's link is an index into rich.links, in order of appearance, and -1 means none. A sprite
// inside a link carries the index too, so an icon can be tapped like text.
TEST(RichText, LinksQuotedAndBareAndSprites)
{
    // The reward popups' hint, character for character.
    const RichText rich = ParseRichText(
        "可以提现到微信了，<link=\"withdraw\"><color=#ff6223><size=150%><u>去提现</u></size></color></link>"
        "<link=more><sprite=3></link>",
        Base());
    ASSERT_EQ(rich.links, (std::vector<std::string>{"withdraw", "more"}));
    ASSERT_EQ(rich.spans.size(), 3u);
    EXPECT_EQ(rich.spans[0].text, "可以提现到微信了，");
    EXPECT_EQ(rich.spans[0].link, -1);
    EXPECT_EQ(rich.spans[1].text, "去提现");
    EXPECT_EQ(rich.spans[1].link, 0);
    EXPECT_TRUE(rich.spans[1].underline);
    EXPECT_FLOAT_EQ(rich.spans[1].fontSize, 30);
    EXPECT_EQ(rich.spans[2].sprite, 3);
    EXPECT_EQ(rich.spans[2].link, 1);
}

// 0xff never occurs in UTF-8, and e4 bd is a three-byte character cut short by the tag. The bytes
// pass through unchanged and the tag between them is still recognised.
TEST(RichText, InvalidUtf8StillParses)
{
    const RichText rich = ParseRichText("a\xff<b>\xe4\xbd</b>", Base());
    EXPECT_EQ(Plain(rich), "a\xff\xe4\xbd");
}

}  // namespace
