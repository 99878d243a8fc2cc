#include "wheel/PendingPrize.h"

#include <utility>

namespace Velkgame::Screens {

void PendingPrize::Arm(Engine::Owner owner, std::function<void()> pay)
{
    Settle();
    _pay = std::move(pay);
    _suspendHandler = Engine::GameLoop::Instance().AddSuspendHandler({owner, [this] { Settle(); }});
}

bool PendingPrize::Settle()
{
    // Disarmed before paying, so a payment that reaches this prize again
    // (a popup, an event, a suspend) cannot pay twice.
    const std::function<void()> pay = Disarm();
    if (!pay) return false;
    pay();
    return true;
}

std::function<void()> PendingPrize::Disarm()
{
    if (_suspendHandler != 0) Engine::GameLoop::Instance().RemoveSuspendHandler(_suspendHandler);
    _suspendHandler = 0;
    return std::exchange(_pay, nullptr);
}

}  // namespace Velkgame::Screens
