#include "core/storage/UserDirName.h"

#include <algorithm>

namespace Velkgame::Core {
namespace {

constexpr std::string_view kEncodedPrefix = "u_";

bool IsPlainChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

std::string UserDirName(std::string_view userId)
{
    // A plain id never starts with the prefix, so it cannot equal an encoded one.
    const bool plain = !userId.empty() && !userId.starts_with(kEncodedPrefix) &&
                       std::all_of(userId.begin(), userId.end(), IsPlainChar);
    if (plain) return std::string(userId);

    static constexpr char kHex[] = "0123456789abcdef";
    std::string name(kEncodedPrefix);
    name.reserve(kEncodedPrefix.size() + userId.size() * 2);
    for (unsigned char byte : userId) {
        name.push_back(kHex[byte >> 4]);
        name.push_back(kHex[byte & 0x0F]);
    }
    return name;
}

}  // namespace Velkgame::Core
