#include "engine/render/Utf8.h"

namespace Engine::Utf8 {

char32_t Next(std::string_view text, std::size_t& pos)
{
    constexpr char32_t Replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text[pos]);
    int extra = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        ++pos;
        return Replacement;
    }
    if (pos + static_cast<std::size_t>(extra) >= text.size()) {
        ++pos;
        return Replacement;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return Replacement;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    static constexpr char32_t MinByLength[] = {0, 0x80, 0x800, 0x10000};
    if (c < MinByLength[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return Replacement;
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return c;
}

bool IsWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) ||   // hangul jamo
           (c >= 0x2E80 && c <= 0x9FFF) ||   // radicals, CJK punctuation, kana, ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||   // hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||   // compatibility forms
           (c >= 0xFF00 && c <= 0xFF60) ||   // full-width forms
           (c >= 0xFFE0 && c <= 0xFFE6) ||   // full-width signs
           (c >= 0x1F300 && c <= 0x1FAFF) ||  // pictographs
           (c >= 0x20000 && c <= 0x3FFFD);   // extension planes
}

bool IsClosingPunctuation(char32_t c)
{
    switch (c) {
        case U'，': case U'。': case U'、': case U'！': case U'？': case U'；': case U'：':
        case U'）': case U'」': case U'』': case U'》': case U'〉': case U'】': case U'”': case U'’':
        case U'…': case U'～': case U'·':
        case U',': case U'.': case U'!': case U'?': case U';': case U':': case U')':
            return true;
        default:
            return false;
    }
}

}  // namespace Engine::Utf8
