// The record owners of the game, in the order a login loads them. The load
// sequence loads them by it, a change of user id saves and reloads them by
// it, and a midnight in play runs their daily checks by it, so the order is
// written once. The composition root registers the owners at start; the
// registry is emptied with the process state.
#pragma once

#include <set>
#include <string>

#include "storage/RecordOwner.h"

namespace Velkgame::Core {

class RecordOwners {
public:
    // When an owner loads at a login: before the tables are read (its
    // records need none) or after them.
    enum class Stage { BeforeTables, AfterTables };

    RecordOwners() = delete;

    // Appends an owner that lives at least as long as its registration; the
    // same owner twice is refused with an error, since it would load twice.
    static void Register(Stage stage, RecordOwner& owner);
    // Load() of every owner of the stage, in order.
    static void Load(Stage stage);
    // Whether any owner holds loaded records.
    static bool AnyLoaded();
    // Save() of every loaded owner, in order, committed in one batch.
    static void SaveAll();
    // Reload() of every loaded owner, in order.
    static void ReloadAll();
    // Reload() of every loaded owner that holds any of the records, in order.
    static void ReloadHolding(const std::set<std::string>& keys);
    // DailyCheck() of every loaded owner, in order, committed in one batch.
    static void RunDailyChecks();
};

}  // namespace Velkgame::Core
