// SHA-256 of a byte string (FIPS 180-4), for names derived from ids that
// must not collide. Written out here because the Android build has no
// system crypto library to link.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Velkgame::Core {

std::array<std::uint8_t, 32> Sha256(std::string_view bytes);
// The digest in lowercase hex (64 characters).
std::string Sha256Hex(std::string_view bytes);

}  // namespace Velkgame::Core
