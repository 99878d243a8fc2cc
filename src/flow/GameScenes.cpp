#include "GameScenes.h"

#include <memory>

#include "CatController.h"
#include "GameObject.h"
#include "GameWiring.h"
#include "LoadSequence.h"
#include "Main.h"
#include "Scene.h"
#include "login/GameLoader.h"
#include "seam/Seam.h"

namespace Velkgame::Core {
namespace {

class LoadSequenceLoader final : public GameLoader {
public:
    Engine::Routine LoadGame() override { return LoadSequence::LoadGameInstantly(); }
};

}  // namespace

void GameScenes::Register()
{
    // The seams are in place before the first scene: the login screen
    // already shows the bridge's tips, mask and agreement pages.
    GameWiring::Install();
    Seam<GameLoader>::Install(std::make_unique<LoadSequenceLoader>());
    Engine::SceneManager::Register(FirstScene,
                                   [](Engine::Scene&) { Engine::GameObject::Create("Main")->AddComponent<Main>(); });
    // The board and its units join this scene as they are built.
    Engine::SceneManager::Register(Game,
                                   [](Engine::Scene& scene) { Velkgame::Cat::CatController::CreateBoard(scene); });
}

void GameScenes::LoadFirstScene() { Engine::SceneManager::LoadScene(FirstScene); }

}  // namespace Velkgame::Core
