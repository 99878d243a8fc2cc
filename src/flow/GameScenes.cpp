#include "GameScenes.h"

#include "CatController.h"
#include "GameObject.h"
#include "GameWiring.h"
#include "Main.h"
#include "Scene.h"

namespace Velkgame::Flow {

void GameScenes::Register()
{
    // Wired once, before the first scene: the login screen already shows
    // the bridge's tips, mask and agreement pages.
    GameWiring::Install();
    Engine::SceneManager::Register(FirstScene,
                                   [](Engine::Scene&) { Engine::GameObject::Create("Main")->AddComponent<Main>(); });
    // The board and its units join this scene as they are built.
    Engine::SceneManager::Register(Game,
                                   [](Engine::Scene& scene) { Velkgame::Board::CatController::CreateBoard(scene); });
}

void GameScenes::LoadFirstScene() { Engine::SceneManager::LoadScene(FirstScene); }

}  // namespace Velkgame::Flow
