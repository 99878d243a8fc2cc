#include "core/flow/LoadSequence.h"

#include <memory>

#include "core/audio/AudioManager.h"
#include "core/audio/SettingManager.h"
#include "core/flow/GameScenes.h"
#include "core/log/ZLog.h"
#include "core/tables/TableManager.h"
#include "engine/GameLoop.h"
#include "engine/Scene.h"
#include "tables/TableError.h"

namespace Velkgame::Core {

Engine::Routine LoadSequence::LoadGameInstantly()
{
    ZLog::D("[LoginUI]", "LoadGameInstantly;");
    SettingManager::Init();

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

    // The scene "game" replaces the first scene; persistent objects stay.
    std::shared_ptr<Engine::AsyncOperation> load = Engine::SceneManager::LoadSceneAsync(GameScenes::Game);
    co_await Engine::WaitUntil([&load] { return load->isDone(); });
}

}  // namespace Velkgame::Core
