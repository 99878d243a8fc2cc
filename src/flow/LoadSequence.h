// The fixed initialisation order of a login: settings, timer record, the
// login report, the tables, the music, the game data managers, the economy
// managers, the scene "game" and the home screen. A manager with records of
// its own joins the record owners here, in this one place, in the order it
// loads; a change of user and a midnight in play follow the same order.
#pragma once

#include "Routine.h"

namespace Velkgame::Flow {

class LoadSequence {
public:
    static Engine::Routine LoadGameInstantly();
    // Whether a login's loading runs, from the tables to the home screen
    // open: nothing in it waits on the host or the player, so a window
    // steps its frames back to back instead of at the display's rate.
    static bool IsLoading();

    // The two halves around the tables, for the economy simulator, which
    // starts the models the same way with its own tables and no screens:
    // settings, timer record (a login, the time away) and the login report;
    // then the board, fish and task models and the economy managers.
    static void LoadBeforeTables();
    static void LoadModelsAfterTables();

    // Registers the game's record owners in the load order, once per
    // process state (part of the wiring).
    static void RegisterRecordOwners();
};

}  // namespace Velkgame::Flow
