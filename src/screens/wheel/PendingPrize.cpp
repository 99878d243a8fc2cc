#include "screens/wheel/PendingPrize.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/GameLoop.h"
#include "engine/StaticState.h"

namespace Velkgame::Core {
namespace {

struct Registry {
    std::vector<PendingPrize*> armed;
    bool hooked = false;  // the suspend hook is installed in this game loop
};

Registry& TheRegistry()
{
    static Registry s_registry;
    [[maybe_unused]] static const bool registered =
        (Engine::StaticState::Register([] { s_registry = Registry{}; }), true);
    return s_registry;
}

}  // namespace

void PendingPrize::Arm(std::function<void()> pay)
{
    Settle();
    Registry& registry = TheRegistry();
    if (!registry.hooked) {
        Engine::GameLoop::Instance().AddSuspendHandler(&PendingPrize::SettleAll);
        registry.hooked = true;
    }
    _pay = std::move(pay);
    registry.armed.push_back(this);
}

bool PendingPrize::Settle()
{
    if (!_pay) return false;
    // Disarmed before paying, so a payment that reaches this prize again
    // (a popup, an event) cannot pay twice.
    std::function<void()> pay = std::move(_pay);
    _pay = nullptr;
    std::erase(TheRegistry().armed, this);
    pay();
    return true;
}

void PendingPrize::SettleAll()
{
    const std::vector<PendingPrize*> armed = TheRegistry().armed;
    for (PendingPrize* prize : armed) prize->Settle();
}

}  // namespace Velkgame::Core
