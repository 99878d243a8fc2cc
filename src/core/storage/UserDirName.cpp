#include "storage/UserDirName.h"

#include <algorithm>

#include "storage/Sha256.h"

namespace Velkgame::Core {
namespace {

constexpr std::string_view kEncodedPrefix = "u_";
constexpr std::string_view kHashedPrefix = "h_";

bool IsPlainChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

std::string UserDirName(std::string_view userId)
{
    // A plain id never starts with either prefix, so it cannot equal an
    // encoded or hashed name.
    const bool plain = !userId.empty() && !userId.starts_with(kEncodedPrefix) && !userId.starts_with(kHashedPrefix) &&
                       std::all_of(userId.begin(), userId.end(), IsPlainChar);
    const std::size_t length = plain ? userId.size() : kEncodedPrefix.size() + userId.size() * 2;
    // Too long for every file system: the hash, which a collision-free
    // SHA-256 keeps apart from every other id's name.
    if (length > MaxUserDirNameBytes) return std::string(kHashedPrefix) + Sha256Hex(userId);
    if (plain) return std::string(userId);

    static constexpr char kHex[] = "0123456789abcdef";
    std::string name(kEncodedPrefix);
    name.reserve(length);
    for (unsigned char byte : userId) {
        name.push_back(kHex[byte >> 4]);
        name.push_back(kHex[byte & 0x0F]);
    }
    return name;
}

}  // namespace Velkgame::Core
