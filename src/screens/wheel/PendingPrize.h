// A prize rolled when an animation starts and paid when it ends. It is paid
// exactly once: at the end of the animation, or earlier when the screen goes
// away mid-animation (destroyed by code, at log-out: the screen settles it
// in its destroy hook) or the game is sent to the background or quits, where
// the process may be killed before the end.
#pragma once

#include <functional>

#include "GameLoop.h"
#include "Ref.h"

namespace Velkgame::Screens {

class PendingPrize {
public:
    PendingPrize() = default;
    ~PendingPrize() { Disarm(); }
    PendingPrize(const PendingPrize&) = delete;
    PendingPrize& operator=(const PendingPrize&) = delete;

    // Holds `pay` until Settle, and settles it if the game is suspended
    // while `owner` (the screen holding the prize) lives. A prize already
    // armed is settled first.
    void Arm(Engine::Owner owner, std::function<void()> pay);
    // Pays the armed prize, if any; answers whether it paid now.
    bool Settle();
    bool IsArmed() const { return static_cast<bool>(_pay); }

private:
    // Forgets the prize and its suspend handler; answers the payment.
    std::function<void()> Disarm();

    std::function<void()> _pay;
    Engine::GameLoop::SuspendHandlerId _suspendHandler = 0;
};

}  // namespace Velkgame::Screens
