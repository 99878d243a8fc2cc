// Text that crosses into Java and back: every character survives the round
// trip (ASCII, CJK, characters outside the basic plane, NUL), and broken
// input becomes U+FFFD instead of cutting the text short.
#include <gtest/gtest.h>

#include "render/Utf8.h"

namespace {

TEST(Utf16Test, RoundTripKeepsEveryCharacter)
{
    const std::string cases[] = {
        "", "OnLogin", "猫咪合成 用户1", "\xF0\x9F\x90\xB1 cat face", std::string("a\0b", 3), "¥0.30元",
    };
    for (const std::string& text : cases) {
        EXPECT_EQ(Engine::Utf8::FromUtf16(Engine::Utf8::ToUtf16(text)), text) << text;
    }
    // A character outside the basic plane is one surrogate pair in Java.
    EXPECT_EQ(Engine::Utf8::ToUtf16("\xF0\x9F\x90\xB1"), (std::u16string{0xD83D, 0xDC31}));
}

TEST(Utf16Test, BrokenInputBecomesReplacementCharacters)
{
    EXPECT_EQ(Engine::Utf8::ToUtf16("a\xFF"
                                    "b"),
              (std::u16string{u'a', 0xFFFD, u'b'}));
    EXPECT_EQ(Engine::Utf8::FromUtf16(std::u16string{u'x', 0xD800, u'y'}), "x\xEF\xBF\xBDy");
    EXPECT_EQ(Engine::Utf8::FromUtf16(std::u16string{0xDC00}), "\xEF\xBF\xBD");
}

}  // namespace
