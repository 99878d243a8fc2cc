// Whether the game's real start-up runs (the first scene's Main object
// exists). Managers read it to tell a fault from a test: in the running game
// a record used before its load is a bug, while tests build managers alone.
// Main, in the composition root above every layer, sets it.
#pragma once

namespace Velkgame::Core {

class Startup {
public:
    Startup() = delete;

    static bool IsRunning();
    static void SetRunning(bool running);
};

}  // namespace Velkgame::Core
