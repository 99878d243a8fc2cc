// The screens the economy opens or closes. The UI manager and these screens
// are not built yet; each function is the one call site that will open its
// screen through the UI manager, and until then logs a warning saying which
// screen was wanted, so a missing popup is visible in the log.
#pragma once

#include <string_view>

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
    // Closes the game-task screen after a jump that leads elsewhere.
    static void CloseGameTaskUI();
};

}  // namespace Velkgame::Core
