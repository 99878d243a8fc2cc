// The game's two scenes: the first scene, which holds the start-up object
// `Main`, and the scene "game", loaded by the login flow.
#pragma once

namespace Velkgame::Flow {

class GameScenes {
public:
    static constexpr const char* FirstScene = "Start";
    static constexpr const char* Game = "game";

    static void Register();
    static void LoadFirstScene();
};

}  // namespace Velkgame::Flow
