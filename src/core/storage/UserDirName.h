// The directory name of a user's records. The user id comes from the
// account server, so it is used as a name only when it is plainly harmless;
// any other id is spelt in hex behind a prefix, which keeps it inside the
// save folder and keeps two different ids from ever sharing a directory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Velkgame::Core {

// Far below the 255 bytes most file systems allow for one name.
constexpr std::size_t MaxUserDirNameBytes = 100;

// "user1" stays "user1". An id that is empty, holds anything but ASCII
// letters, digits, '_' and '-', or starts with "u_" or "h_" becomes "u_" +
// the lowercase hex of its bytes. A name that would be longer than
// MaxUserDirNameBytes becomes "h_" + the hex SHA-256 of the id (66 bytes).
std::string UserDirName(std::string_view userId);

}  // namespace Velkgame::Core
