// Places the board's objects for the current screen (BoardFit.h) and places
// them again when the screen changes size or insets (a window resized, a
// phone turned, the host's insets arriving): the wall on the top edge and
// the floor tiled down to the bottom one, the fade behind the top bars from
// the top edge (under a notch too), the rug and the play area grown
// between the bars, the cattery under the top bar, the shop and the lucky
// cat's path above the bottom buttons. Cats a smaller play area leaves
// outside move to its edge.
#pragma once

#include "Component.h"
#include "DesignSpace.h"
#include "Vector.h"

namespace Engine {
class GameObject;
}

namespace Velkgame::Board {

class CatContainer;
class UnitLuckyCat;

class BoardLayout : public Engine::Component {
public:
    // Back to front; cats sort by their height on the board between these.
    static constexpr int RoomOrder = -30000;
    static constexpr int RugOrder = -29000;
    static constexpr int FixtureOrder = -28000;

    // What it places; set as the board is built.
    Engine::GameObject* room = nullptr;  // the floor tiles go under it
    Engine::GameObject* wall = nullptr;
    Engine::GameObject* rug = nullptr;
    Engine::GameObject* cattery = nullptr;
    Engine::GameObject* shop = nullptr;
    // A soft fade over the room and the cattery, so the top bars read over
    // the board; in the room, so it stays in the frame's layer.
    Engine::GameObject* band = nullptr;
    UnitLuckyCat* luckyCat = nullptr;
    CatContainer* playArea = nullptr;

    // Places everything for the current screen.
    void Fit();

protected:
    void Update() override;

private:
    void TileFloor(float top, float bottom);

    Engine::Vec2 _fittedSize;
    Engine::DesignSpace::Insets _fittedInsets;
};

}  // namespace Velkgame::Board
