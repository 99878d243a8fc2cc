// The longest start of a UTF-8 text that fits in a byte budget without
// cutting a character in two, for texts the host sends that are too long to
// show or log whole.
#pragma once

#include <cstddef>
#include <string_view>

namespace Velkgame::Host {

inline std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes) return text;
    std::size_t end = maxBytes;
    // Back off continuation bytes (10xxxxxx) to the start of a character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace Velkgame::Host
