// Wires the host bridge to the layers above it: installs the one seam of
// what the bridge and the economy show (IHostScreens), connects the economy
// to the bridge's events (BridgeEconomy), and in local mode attaches the
// local host, unless a host is attached already (a scripted host or a
// test's recorder, in front of the local host). Part of GameWiring; tests
// that drive the bridge without the game's start-up call this alone.
#pragma once

namespace Velkgame::Flow {

class HostSeams {
public:
    HostSeams() = delete;

    static void Install();
};

}  // namespace Velkgame::Flow
