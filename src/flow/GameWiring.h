// Wires the layers once per process state: installs every seam through
// which a lower layer reaches a higher one (the bridge's and the board's
// screens, the screen classes of the UI root), so no layer includes the
// ones above it, and registers the record owners in the load order. The
// composition root calls it at start, before the first scene (the bridge
// shows tips and pages over the login screen); the simulator at the start
// of each session, after the process state was reset.
#pragma once

namespace Velkgame::Flow {

class GameWiring {
public:
    static void Install();
};

}  // namespace Velkgame::Flow
