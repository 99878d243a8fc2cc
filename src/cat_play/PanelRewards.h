// What the cat panels pay after their button or reward video, on the models
// alone: the offline award, the buy button's video fish, the wild cat's
// release, the lucky cat's reward and the two boosters. The panels call
// these and then play their pictures (fish rain, the lucky cat walking
// home); the economy simulator calls them directly.
#pragma once

#include <optional>

#include "CatManager.h"

namespace Velkgame::CatPlay {

class PanelRewards {
public:
    PanelRewards() = delete;

    // The offline award times `rate` credited and the offline time cleared;
    // answers the fish.
    static double ReceiveOfflineAward(int rate);

    // The buy button's video: the next cat's price times Cat_Buy_Video_Rate
    // credited; answers the fish.
    static double ReceiveBuyVideoFish();

    // The wild-cat panel's video: the next cat's price times
    // Wild_Reward_Rate credited, the wild cat of the slot off the board and
    // the wild-cat tasks counted; answers the fish.
    static double WildCatRewardFish();
    static double ReleaseWildCat(int catIndex);

    enum class LuckyCatOutcome { Fish = 0, RedPoint = 1, FreeCat = 2 };
    struct LuckyCatReward {
        LuckyCatOutcome outcome = LuckyCatOutcome::Fish;
        double fish = 0;
        // The free cat put on the board.
        std::optional<Cat::CatSlot> freeCat;
    };
    // One reward of the lucky cat (no free cat while the board is full),
    // granted, with the lucky-cat tasks counted.
    static LuckyCatReward GrantLuckyCatReward();

    // A booster activation after its video, with its task counters.
    static void StartAutoMerge();
    static void StartMultipleOutput();
};

}  // namespace Velkgame::CatPlay
