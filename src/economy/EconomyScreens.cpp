#include "EconomyScreens.h"

#include "IRewardPopups.h"
#include "seam/Seam.h"
#include "ui/UIManager.h"

namespace Velkgame::Core {

void EconomyScreens::OpenDrawPointGetUI(int num)
{
    if (auto* popups = Seam<IRewardPopups>::Use("EconomyScreens::OpenDrawPointGetUI")) popups->OpenDrawPointGetUI(num);
}

void EconomyScreens::OpenAutoMergePanel() { UIManager::OpenUI(UINameCode::AutoMergeUI); }

void EconomyScreens::OpenMultipleOutputPanel() { UIManager::OpenUI(UINameCode::MultipleOutputUI); }

void EconomyScreens::OpenLuckyWheelUI() { UIManager::OpenUI(UINameCode::LuckyWheelUI); }

void EconomyScreens::OpenCashLotteryUI() { UIManager::OpenUI(UINameCode::CashLotteryUI); }

void EconomyScreens::OpenWithdrawPrepareUI(ClientWithdrawType withdrawType)
{
    if (auto* popups = Seam<IRewardPopups>::Use("EconomyScreens::OpenWithdrawPrepareUI")) {
        popups->OpenWithdrawPrepareUI(withdrawType);
    }
}

void EconomyScreens::CloseGameTaskUI() { UIManager::DestroyUI(UINameCode::GameTaskUI); }

}  // namespace Velkgame::Core
