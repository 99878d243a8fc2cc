#include "core/flow/GameScenes.h"

#include "cat/scene/CatController.h"
#include "core/flow/Main.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Velkgame::Core {

void GameScenes::Register()
{
    Engine::SceneManager::Register(FirstScene, [](Engine::Scene&) {
        Engine::GameObject::Create("Main")->AddComponent<Main>();
    });
    // The board and its units join this scene as they are built.
    Engine::SceneManager::Register(Game, [](Engine::Scene& scene) { Velkgame::Cat::CatController::CreateBoard(scene); });
}

void GameScenes::LoadFirstScene() { Engine::SceneManager::LoadScene(FirstScene); }

}  // namespace Velkgame::Core
