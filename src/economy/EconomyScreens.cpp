#include "economy/EconomyScreens.h"

#include <string>
#include <utility>

#include "core/log/ZLog.h"
#include "core/ui/UIManager.h"
#include "engine/StaticState.h"
#include "screens/red/DrawPointGetUI.h"
#include "screens/red/RedPointGetUI.h"

namespace Velkgame::Core {
namespace {

EconomyScreens::WithdrawPrepareOpener& Opener()
{
    static EconomyScreens::WithdrawPrepareOpener opener;
    [[maybe_unused]] static const bool registered = (Engine::StaticState::Register([] { Opener() = nullptr; }), true);
    return opener;
}

}  // namespace

void EconomyScreens::OpenRedPointGetUI(int num) { RedPointGetUI::Open(num); }

void EconomyScreens::OpenDrawPointGetUI(int num) { DrawPointGetUI::Open(num); }

void EconomyScreens::OpenAutoMergePanel() { UIManager::OpenUI(UINameCode::AutoMergeUI); }

void EconomyScreens::OpenMultipleOutputPanel() { UIManager::OpenUI(UINameCode::MultipleOutputUI); }

void EconomyScreens::OpenLuckyWheelUI() { UIManager::OpenUI(UINameCode::LuckyWheelUI); }

void EconomyScreens::OpenCashLotteryUI() { UIManager::OpenUI(UINameCode::CashLotteryUI); }

void EconomyScreens::OpenWithdrawPrepareUI(ClientWithdrawType withdrawType)
{
    if (const WithdrawPrepareOpener& opener = Opener()) {
        opener(withdrawType);
        return;
    }
    ZLog::E(TAG, "OpenWithdrawPrepareUI; no opener installed; withdrawType=" +
                     std::to_string(static_cast<int>(withdrawType)));
}

void EconomyScreens::SetWithdrawPrepareOpener(WithdrawPrepareOpener opener) { Opener() = std::move(opener); }

void EconomyScreens::CloseGameTaskUI() { UIManager::DestroyUI(UINameCode::GameTaskUI); }

}  // namespace Velkgame::Core
