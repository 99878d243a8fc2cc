#include "core/flow/LoadSequence.h"

#include <memory>

#include "core/audio/AudioManager.h"
#include "core/audio/SettingManager.h"
#include "cat/model/CatManager.h"
#include "cat/model/FishManager.h"
#include "core/flow/GameScenes.h"
#include "core/flow/GameWiring.h"
#include "core/log/ZLog.h"
#include "core/tables/TableManager.h"
#include "core/timer/TimerManager.h"
#include "core/ui/UIManager.h"
#include "economy/ClientDataManager.h"
#include "economy/TaskManager.h"
#include "engine/GameLoop.h"
#include "engine/Scene.h"
#include "host/StatisticUtils.h"
#include "tables/TableError.h"

namespace Velkgame::Core {

Engine::Routine LoadSequence::LoadGameInstantly()
{
    ZLog::D("[LoginUI]", "LoadGameInstantly;");
    LoadBeforeTables();

    // Broken built-in tables stop the game with their findings rather than
    // letting it run on half a table.
    try {
        co_await TableManager::LoadAllTables();
    } catch (const TableError& e) {
        ZLog::E("[LoginUI]", e.what());
        Engine::GameLoop::Instance().Fail(e.what());
        co_return;
    }
    AudioManager::PlayMusic(AudioMusicCode::bgm_1);
    LoadModelsAfterTables();

    // The scene "game" replaces the first scene; persistent objects stay.
    std::shared_ptr<Engine::AsyncOperation> load = Engine::SceneManager::LoadSceneAsync(GameScenes::Game);
    co_await Engine::WaitUntil([&load] { return load->isDone(); });

    // The home screen opens the offline-earnings popup itself when it is due.
    co_await UIManager::OpenUIAsync(UINameCode::HomeUI);
}

void LoadSequence::LoadBeforeTables()
{
    SettingManager::Init();
    TimerManager::Init();
    StatisticUtils::ReportLogin(TimerManager::LoginCount());
}

void LoadSequence::LoadModelsAfterTables()
{
    GameWiring::Install();
    // The leaderboard's records load here, before the board model's, once it exists.
    Cat::CatManager::Instance().LoadData();
    Cat::FishManager::Instance().LoadData();
    TaskManager::Instance().LoadData();
    TaskManager::Instance().UpdateTaskCounterAccumulative(TaskCondTypeEnum::D_Login, 1);
    ClientDataManager::InitData();
}

}  // namespace Velkgame::Core
