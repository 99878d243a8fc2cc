#include "core/flow/LoadSequence.h"

#include <memory>

#include "core/flow/GameScenes.h"
#include "core/log/ZLog.h"
#include "engine/Scene.h"

namespace Velkgame::Core {

Engine::Routine LoadSequence::LoadGameInstantly()
{
    ZLog::D("[LoginUI]", "LoadGameInstantly;");

    // The scene "game" replaces the first scene; persistent objects stay.
    std::shared_ptr<Engine::AsyncOperation> load = Engine::SceneManager::LoadSceneAsync(GameScenes::Game);
    co_await Engine::WaitUntil([load] { return load->isDone(); });
}

}  // namespace Velkgame::Core
