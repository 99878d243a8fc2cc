// Where the board's world meets the screen's edges. The board is laid out
// for the 720x1280 screen (7.2 x 12.8 world units, 100 design pixels a
// unit); on a taller or wider design space what belongs to an edge keeps
// its distance from that edge (inside the safe insets), and the play area
// and the rug grow between them.
#pragma once

#include "Vector.h"

namespace Velkgame::Board::BoardFit {

// A height placed for 720x1280, at the same distance from the safe top or
// bottom of the current screen.
float FromTop(float y);
float FromBottom(float y);
// A horizontal place for 720 wide, at the same distance from the nearer side.
float FromSide(float x);
// How much wider and taller the safe part of the screen is than 7.2 x 12.8.
Engine::Vec2 Growth();
// The world's y of the screen's top edge (the insets not counted).
float ScreenTop();

}  // namespace Velkgame::Board::BoardFit
