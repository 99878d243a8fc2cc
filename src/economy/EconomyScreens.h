// The screens the economy opens or closes, through the UI manager: the
// reward popups it announces grants with, the booster panels, the wheel and
// the lottery, and the game-task screen it closes after a jump elsewhere.
// The economy names screens only here, so its model code stays free of
// screen classes. The withdraw preparation screen of a bonus track is
// reached through an opener the composition root installs.
#pragma once

#include <functional>
#include <string_view>

#include "tables/records/ClientWithdrawType.h"

namespace Velkgame::Core {

class EconomyScreens {
public:
    static constexpr std::string_view TAG = "[EconomyScreens]";

    // The red-point reward popup, for `num` red points.
    static void OpenRedPointGetUI(int num);
    // The draw-point reward popup, for `num` draw points.
    static void OpenDrawPointGetUI(int num);
    static void OpenAutoMergePanel();
    static void OpenMultipleOutputPanel();
    static void OpenLuckyWheelUI();
    static void OpenCashLotteryUI();
    using WithdrawPrepareOpener = std::function<void(ClientWithdrawType)>;
    // WithdrawPrepareUI.Open for the current gear of the track of that kind;
    // logged and skipped while no opener is installed.
    static void OpenWithdrawPrepareUI(ClientWithdrawType withdrawType);
    static void SetWithdrawPrepareOpener(WithdrawPrepareOpener opener);
    // Closes the game-task screen after a jump that leads elsewhere.
    static void CloseGameTaskUI();
};

}  // namespace Velkgame::Core
