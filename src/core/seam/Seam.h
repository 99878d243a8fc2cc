// Where a lower layer has to call into a layer above it (a service opening a
// screen, the board showing a popup): the lower layer declares an interface
// of what it needs, the composition root installs an implementation at
// start-up, and the lower layer calls through Seam<Interface>. Each layer is
// linked only against the ones below it, so this is the one way up.
// The installed implementation goes with the rest of the process-wide state
// when that is reset.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "StaticState.h"
#include "log/ZLog.h"

namespace Velkgame::Core {

template <class Interface>
class Seam {
public:
    Seam() = delete;

    // Replaces what was installed; null uninstalls.
    static void Install(std::unique_ptr<Interface> implementation) { Slot() = std::move(implementation); }

    // The installed implementation or null, for a seam that may rightly be
    // empty (nothing loaded yet that would answer).
    static Interface* Get() { return Slot().get(); }

    // The installed implementation, or null with an error line naming the
    // call that found nothing installed (a start-up that skipped a seam).
    static Interface* Use(std::string_view caller)
    {
        Interface* implementation = Slot().get();
        if (!implementation) ZLog::E("[Seam]", std::string(caller) + "; nothing installed");
        return implementation;
    }

private:
    static std::unique_ptr<Interface>& Slot()
    {
        static std::unique_ptr<Interface> slot;
        [[maybe_unused]] static const bool registered = (Engine::StaticState::Register([] { slot.reset(); }), true);
        return slot;
    }
};

}  // namespace Velkgame::Core
