// Whose records the per-user stores read and write: the one user id every
// manager keys its records on, settings, timer and board included. The
// services and the board model below the account read it here; the host's
// account (UserManager) sets it when account data arrives or goes, and
// saves and reloads the loaded records around the change. Until then, in
// local mode and after a reset of the process state, it is DefaultId.
#pragma once

#include <string>
#include <string_view>

namespace Velkgame::Core {

class CurrentUser {
public:
    static constexpr std::string_view DefaultId = "user1";

    CurrentUser() = delete;

    static std::string Id();
    // Only the account changes it (see above); the records loaded under
    // the old id are not moved by this call.
    static void SetId(std::string userId);
};

}  // namespace Velkgame::Core
