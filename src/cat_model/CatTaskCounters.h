// Where the board model tells the game tasks that a level it owns changed
// (the cat level and the cattery level, which reference tasks copy). The
// tasks sit above the board, so the composition root installs this as
// Core::Seam<CatTaskCounters>; the board calls it through the seam.
#pragma once

namespace Velkgame::Cat {

// The reference conditions the board model refreshes; the values are the
// task table's condition types.
enum class CatTaskReference : int {
    L_T_CatteryLevel = 3001,
    L_T_CatLevel = 3002,
};

class CatTaskCounters {
public:
    virtual ~CatTaskCounters() = default;

    // The tasks of that condition copy the board's new level.
    virtual void UpdateTaskCounterReference(CatTaskReference condType) = 0;
};

}  // namespace Velkgame::Cat
