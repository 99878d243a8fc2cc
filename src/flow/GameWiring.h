// Installs every seam through which a lower layer reaches a higher one (the
// bridge's and the board's screens, the screen classes of the UI root), so
// no layer includes the ones above it. Installed when the scenes are registered, since the
// bridge shows tips and pages over the login screen, and again at every
// login before the managers load (the simulator's sessions start there).
#pragma once

namespace Velkgame::Core {

class GameWiring {
public:
    static void Install();
};

}  // namespace Velkgame::Core
