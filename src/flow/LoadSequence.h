// The fixed initialisation order of a login: settings, timer record, the
// login report, the tables, the music, the game data managers, the economy
// managers, the scene "game" and the home screen. Every manager that later
// Parts of the game add joins here, in this one place, in this order.
#pragma once

#include "Routine.h"

namespace Velkgame::Core {

class LoadSequence {
public:
    static Engine::Routine LoadGameInstantly();

    // The two halves around the tables, for the economy simulator, which
    // starts the models the same way with its own tables and no screens:
    // settings, timer record (a login, the time away) and the login report;
    // then the board, fish and task models and the economy managers.
    static void LoadBeforeTables();
    static void LoadModelsAfterTables();
    // Around a change of user id: every loaded record saved under the old
    // id, then every loaded manager reloaded for the new one (the login
    // count is not counted again; the login itself counts it).
    static void SaveUserRecords();
    static void ReloadUserRecords();
    // Every daily check of the loaded managers (boosters, game tasks, the
    // economy's), committed in one batch: run when midnight passes in play.
    static void RunDailyChecks();
};

}  // namespace Velkgame::Core
