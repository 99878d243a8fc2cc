// The game's one logging facade: "ZZ" + tag + ": " + message at debug,
// warning or error level, through the engine's log.
#pragma once

#include <string_view>

namespace Velkgame::Core {

class ZLog {
public:
    // Routing to the host's log class exists for parity with the host; no
    // caller of the game sets or reads it.
    static inline bool IsAndroidLogReplacementEnable = true;

    static void D(std::string_view tag, std::string_view msg);
    static void W(std::string_view tag, std::string_view msg);
    static void E(std::string_view tag, std::string_view msg);
};

}  // namespace Velkgame::Core
