// UTF-8 decoding, conversion to and from UTF-16 (the strings of Java and
// Android) and the character classes that line breaking needs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::Utf8 {

// Decodes the code point at `pos` and advances `pos` past it. A malformed
// or truncated sequence yields U+FFFD and skips one byte, so broken text
// still shows instead of stopping the layout.
char32_t Next(std::string_view text, std::size_t& pos);

// Whole-string conversions; malformed input becomes U+FFFD, never a
// truncated string, so text that crosses a language boundary arrives whole.
std::u16string ToUtf16(std::string_view utf8);
std::string FromUtf16(std::u16string_view utf16);

// Ideographs, kana, hangul and full-width forms: one em wide, and a line
// may break on either side of them.
bool IsWide(char32_t c);

// Punctuation that must not start a line (，。、！？ and the like).
bool IsClosingPunctuation(char32_t c);

}  // namespace Engine::Utf8
