#include "economy/EconomyScreens.h"

#include <string>

#include "core/ui/UIManager.h"
#include "screens/common/SimpleTipsUI.h"
#include "screens/red/DrawPointGetUI.h"
#include "screens/red/RedPointGetUI.h"
#include "screens/withdraw/WithdrawPrepareUI.h"

namespace Velkgame::Core {

void EconomyScreens::OpenRedPointGetUI(int num) { RedPointGetUI::Open(num); }

void EconomyScreens::OpenDrawPointGetUI(int num) { DrawPointGetUI::Open(num); }

void EconomyScreens::OpenAutoMergePanel() { UIManager::OpenUI(UINameCode::AutoMergeUI); }

void EconomyScreens::OpenMultipleOutputPanel() { UIManager::OpenUI(UINameCode::MultipleOutputUI); }

void EconomyScreens::OpenLuckyWheelUI() { UIManager::OpenUI(UINameCode::LuckyWheelUI); }

void EconomyScreens::OpenCashLotteryUI() { UIManager::OpenUI(UINameCode::CashLotteryUI); }

void EconomyScreens::OpenWithdrawPrepareUI(ClientWithdrawType withdrawType) { WithdrawPrepareUI::Open(withdrawType); }

void EconomyScreens::TipMessage(std::string_view text) { SimpleTipsUI::TipMessage(std::string(text)); }

void EconomyScreens::CloseGameTaskUI() { UIManager::DestroyUI(UINameCode::GameTaskUI); }

}  // namespace Velkgame::Core
