// Connects the board model's level changes to the game tasks that copy
// those levels (Seam<Cat::CatTaskCounters>): a new best cat or cattery
// level refreshes the reference tasks at once.
#pragma once

namespace Velkgame::Core {

class BoardLevelTasks {
public:
    static void Install();
};

}  // namespace Velkgame::Core
