// The directory name of a user's records. The user id comes from the
// account server, so it is used as a name only when it is plainly harmless;
// any other id is spelt in hex behind a prefix, which keeps it inside the
// save folder and keeps two different ids from ever sharing a directory.
#pragma once

#include <string>
#include <string_view>

namespace Velkgame::Core {

// "user1" stays "user1". An id that is empty, holds anything but ASCII
// letters, digits, '_' and '-', or starts with the prefix "u_" itself
// becomes "u_" + the lowercase hex of its bytes.
std::string UserDirName(std::string_view userId);

}  // namespace Velkgame::Core
