/*
 * Holds one process-wide flag behind a function that registers its reset on first use; it starts
 * false and a reset makes it false again.
 */
#include "startup/Startup.h"

#include "StaticState.h"

namespace Velkgame::Core {
namespace {

bool& Running()
{
    static bool s_running = false;
    [[maybe_unused]] static const bool registered = (Engine::StaticState::Register([] { Running() = false; }), true);
    return s_running;
}

}  // namespace

bool Startup::IsRunning() { return Running(); }

void Startup::SetRunning(bool running) { Running() = running; }

}  // namespace Velkgame::Core
