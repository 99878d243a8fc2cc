// The reward features' states that the home buttons and the reward popups
// read and that the economy managers do not answer yet: whether a cash
// lottery draw or a free wheel turn is waiting. Each is written from the
// managers' records exactly as the managers define it, in one place.
#pragma once

#include "economy/ClientDataManager.h"

namespace Velkgame::Core {

class RedFeatureState {
public:
    RedFeatureState() = delete;

    // A cash lottery draw earned and not used.
    static bool IsLotteryAvaliable();
    // Free lucky wheel turns left today.
    static bool IsWheelFreeNumLeft();
};

}  // namespace Velkgame::Core
