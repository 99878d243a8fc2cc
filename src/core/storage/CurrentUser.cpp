/*
 * The id lives in a function-local static built on first use, so static initialisers elsewhere can
 * read it; the reset callback is registered once, then.
 */
#include "storage/CurrentUser.h"

#include <utility>

#include "StaticState.h"

namespace Velkgame::Core {
namespace {

std::string& Slot()
{
    static std::string id(CurrentUser::DefaultId);
    [[maybe_unused]] static const bool registered =
        (Engine::StaticState::Register([] { id = std::string(CurrentUser::DefaultId); }), true);
    return id;
}

}  // namespace

std::string CurrentUser::Id() { return Slot(); }

void CurrentUser::SetId(std::string userId) { Slot() = std::move(userId); }

}  // namespace Velkgame::Core
