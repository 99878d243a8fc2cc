// The screens the economy opens or closes: the draw-point popup it
// announces grants with, the booster panels, the wheel and the lottery, a
// bonus track's withdraw confirmation, and the game-task screen it closes
// after a jump elsewhere. The economy names screens only here, so its model
// code stays free of screen classes. The panels go through the UI manager;
// the red-packet popups through the host bridge's IHostScreens seam, which
// the composition root installs.
#pragma once

#include "ClientWithdrawType.h"

namespace Velkgame::Economy {

class EconomyScreens {
public:
    // The draw-point reward popup, for `num` draw points.
    static void OpenDrawPointGetUI(int num);
    static void OpenAutoMergePanel();
    static void OpenMultipleOutputPanel();
    static void OpenLuckyWheelUI();
    static void OpenCashLotteryUI();
    // WithdrawPrepareUI.Open for the current gear of the track of that kind.
    static void OpenWithdrawPrepareUI(Records::ClientWithdrawType withdrawType);
    // Closes the game-task screen after a jump that leads elsewhere.
    static void CloseGameTaskUI();
};

}  // namespace Velkgame::Economy
