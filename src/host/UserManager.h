// What the host's account server reports about the player. Until account
// data arrives, and always in local mode, the player is the default user
// "user1"; every per-user record is keyed on UserID().
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Velkgame::Core {

class UserManager {
public:
    static constexpr std::string_view TAG = "[UserManager]";
    static constexpr std::string_view DefaultUserId = "user1";

    // The server's user id once known, else DefaultUserId.
    static std::string UserID();

    // Set when the account data arrives; absent when it is dropped (logout).
    static void SetServerUserId(std::optional<std::string> userId);
};

}  // namespace Velkgame::Core
