#include "host/UserManager.h"

#include <utility>

#include "engine/StaticState.h"

namespace Velkgame::Core {
namespace {

std::optional<std::string>& ServerUserId()
{
    static std::optional<std::string> s_userId;
    [[maybe_unused]] static const bool registered =
        (Engine::StaticState::Register([] { ServerUserId().reset(); }), true);
    return s_userId;
}

}  // namespace

std::string UserManager::UserID() { return ServerUserId().value_or(std::string(DefaultUserId)); }

void UserManager::SetServerUserId(std::optional<std::string> userId) { ServerUserId() = std::move(userId); }

}  // namespace Velkgame::Core
