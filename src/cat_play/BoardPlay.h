// The player's actions on the cat board with every rule they set off
// (payment, task counters and the reference tasks that copy the board's
// levels, lucky red packets, the wild cat), on the board model alone: no
// units, no screens, no animation. The board scene calls
// them and then shows the result; the economy simulator calls them
// directly, so both play by the same code.
#pragma once

#include <optional>
#include <string_view>

#include "CatManager.h"

namespace Velkgame::CatPlay {

class BoardPlay {
public:
    // The tag of the board controller: these rules were its own, and their
    // log lines keep its tag whichever caller acts.
    static constexpr std::string_view ControllerTag = "[CatController]";

    BoardPlay() = delete;

    enum class BuyOutcome { Bought, BoardFull, LackOfMoney };
    struct BuyResult {
        BuyOutcome outcome = BuyOutcome::BoardFull;
        Cat::CatSlot slot;
    };
    // Buys the waiting cat when the board has room and the fish pay for it.
    static BuyResult BuyWaitingCat();

    // A random cat of the buy range put on the board; nothing when full.
    static std::optional<Cat::CatSlot> AddLuckyFreeCat();

    // Sells the cat of the slot for its sell price times `rate` and takes it
    // off the board; the fish credited, or nothing for a cat without a row
    // (logged; the cat still goes).
    static std::optional<double> SellCat(int catIndex, double rate);

    // The cattery's growth with the fish gathered so far: a level at most
    // per call, and the tasks that copy the cattery level follow it.
    static void CheckCatteryLevelUp();

    struct MergeResult {
        // The merged cat; absent when the board had no room for it.
        std::optional<Cat::CatSlot> merged;
        // A better cat than ever: the level-up panel is due.
        bool levelUp = false;
        // The wild cat that came with this merge.
        std::optional<Cat::CatSlot> wildCat;
        // False when its records did not reach the disk: the merge is
        // undone and the board holds both partners again.
        bool saved = true;
    };
    // The end of a merge: both partners leave, the merged cat comes, then
    // the level (a new cat level refreshes the tasks that copy it), the
    // merge count with its lucky red packet, the wild-cat rule, the task
    // counters and the lottery's recount; the records are written in one
    // batch (undone when it fails).
    static MergeResult FinishMerge(int index1, int index2, int mergedId);

    // A whole merge of the cats of two slots, as a drop of one on the other
    // ends: nothing when they differ, are missing or have no merge result.
    static std::optional<MergeResult> MergeSlots(int index1, int index2);
};

}  // namespace Velkgame::CatPlay
