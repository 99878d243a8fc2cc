// What the game runs when the local day changes while it plays (every
// manager's daily reset, in one batch); the composition root installs it
// through Seam<DailyChecks> once the managers have loaded.
#pragma once

namespace Velkgame::Core {

class DailyChecks {
public:
    virtual ~DailyChecks() = default;
    virtual void RunDailyChecks() = 0;
};

}  // namespace Velkgame::Core
