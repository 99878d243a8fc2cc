#include "flow/GameScenes.h"

#include "cat/scene/CatController.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "flow/GameWiring.h"
#include "flow/LoadSequence.h"
#include "flow/Main.h"
#include "screens/login/LoginUI.h"

namespace Velkgame::Core {

void GameScenes::Register()
{
    // The seams are in place before the first scene: the login screen
    // already shows the bridge's tips, mask and agreement pages.
    GameWiring::Install();
    LoginUI::SetGameLoader(&LoadSequence::LoadGameInstantly);
    Engine::SceneManager::Register(FirstScene,
                                   [](Engine::Scene&) { Engine::GameObject::Create("Main")->AddComponent<Main>(); });
    // The board and its units join this scene as they are built.
    Engine::SceneManager::Register(Game,
                                   [](Engine::Scene& scene) { Velkgame::Cat::CatController::CreateBoard(scene); });
}

void GameScenes::LoadFirstScene() { Engine::SceneManager::LoadScene(FirstScene); }

}  // namespace Velkgame::Core
