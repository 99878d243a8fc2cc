// The kinds of icon the effect layers rain and fly (red packet, cash, draw
// point, fish, ball, mouse). A plain enum here, below the screens, so the
// board can name what its cattery sends off; the effect layers draw them.
#pragma once

namespace Velkgame::Board {

enum class FlyingIconType { rp = 0, cash = 1, dp = 2, fish = 3, ball = 4, mouse = 5 };

}  // namespace Velkgame::Board
