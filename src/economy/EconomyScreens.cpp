/*
 * Sends each request down one of two routes: the panels go to the UI manager by their name code,
 * and the red-packet popups go to whatever the IHostScreens seam supplies.
 */
#include "EconomyScreens.h"

#include "IHostScreens.h"
#include "seam/Seam.h"
#include "ui/UIManager.h"

namespace Velkgame::Economy {

void EconomyScreens::OpenDrawPointGetUI(int num)
{
    // The string tells the seam which operation asked. When Use yields null the popup is skipped
    // and the caller gets no result to notice it by.
    if (auto* screens = Core::Seam<Host::IHostScreens>::Use("EconomyScreens::OpenDrawPointGetUI"))
        screens->OpenDrawPointGetUI(num);
}

void EconomyScreens::OpenAutoMergePanel() { Core::UIManager::OpenUI(Core::UINameCode::AutoMergeUI); }

void EconomyScreens::OpenMultipleOutputPanel() { Core::UIManager::OpenUI(Core::UINameCode::MultipleOutputUI); }

void EconomyScreens::OpenLuckyWheelUI() { Core::UIManager::OpenUI(Core::UINameCode::LuckyWheelUI); }

void EconomyScreens::OpenCashLotteryUI() { Core::UIManager::OpenUI(Core::UINameCode::CashLotteryUI); }

void EconomyScreens::OpenWithdrawPrepareUI(Records::ClientWithdrawType withdrawType)
{
    if (auto* screens = Core::Seam<Host::IHostScreens>::Use("EconomyScreens::OpenWithdrawPrepareUI")) {
        screens->OpenWithdrawPrepareUI(withdrawType);
    }
}

void EconomyScreens::CloseGameTaskUI() { Core::UIManager::DestroyUI(Core::UINameCode::GameTaskUI); }

}  // namespace Velkgame::Economy
