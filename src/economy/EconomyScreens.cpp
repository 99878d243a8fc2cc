#include "EconomyScreens.h"

#include "IHostScreens.h"
#include "seam/Seam.h"
#include "ui/UIManager.h"

namespace Velkgame::Core {

void EconomyScreens::OpenDrawPointGetUI(int num)
{
    if (auto* screens = Seam<IHostScreens>::Use("EconomyScreens::OpenDrawPointGetUI")) screens->OpenDrawPointGetUI(num);
}

void EconomyScreens::OpenAutoMergePanel() { UIManager::OpenUI(UINameCode::AutoMergeUI); }

void EconomyScreens::OpenMultipleOutputPanel() { UIManager::OpenUI(UINameCode::MultipleOutputUI); }

void EconomyScreens::OpenLuckyWheelUI() { UIManager::OpenUI(UINameCode::LuckyWheelUI); }

void EconomyScreens::OpenCashLotteryUI() { UIManager::OpenUI(UINameCode::CashLotteryUI); }

void EconomyScreens::OpenWithdrawPrepareUI(ClientWithdrawType withdrawType)
{
    if (auto* screens = Seam<IHostScreens>::Use("EconomyScreens::OpenWithdrawPrepareUI")) {
        screens->OpenWithdrawPrepareUI(withdrawType);
    }
}

void EconomyScreens::CloseGameTaskUI() { UIManager::DestroyUI(UINameCode::GameTaskUI); }

}  // namespace Velkgame::Core
