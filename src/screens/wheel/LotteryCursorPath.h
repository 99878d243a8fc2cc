// The cash lottery cursor's run from its start value onto the rolled cell:
// `speedUp` steps that get faster (0.05 s less each, from 0.1 + 0.05 x
// speedUp), `race` steps of 0.1 s, then 4 to 11 steps that slow down (0.2,
// 0.3, 0.4 ... s) and end on the target cell. Each entry is a cursor value
// (the cell is the value mod 8) and the wait before moving to it.
#pragma once

#include <vector>

namespace Velkgame::Screens {

struct LotteryCursorStep {
    int cursor = 0;
    double wait = 0;
};

// `targetCell` must be 0..7.
std::vector<LotteryCursorStep> BuildLotteryCursorPath(int start, int targetCell, int speedUp, int race);

}  // namespace Velkgame::Screens
