// A prize rolled when an animation starts and paid when it ends. It is paid
// exactly once: at the end of the animation, or earlier when the screen goes
// away mid-animation (destroyed by code, at log-out) or the game is sent to
// the background, where the process may be killed before the end.
#pragma once

#include <functional>

namespace Velkgame::Core {

class PendingPrize {
public:
    PendingPrize() = default;
    // Pays what is still armed: a screen destroyed mid-spin pays its spin.
    ~PendingPrize() { Settle(); }
    PendingPrize(const PendingPrize&) = delete;
    PendingPrize& operator=(const PendingPrize&) = delete;

    // Holds `pay` until Settle. A prize already armed is settled first.
    void Arm(std::function<void()> pay);
    // Pays the armed prize, if any; answers whether it paid now.
    bool Settle();
    bool IsArmed() const { return static_cast<bool>(_pay); }

private:
    // Settles every armed prize; the game's suspend hook.
    static void SettleAll();

    std::function<void()> _pay;
};

}  // namespace Velkgame::Core
