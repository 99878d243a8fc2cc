/*
 * Boots the game headless and steps its loop by hand until the screen or object a benchmark needs
 * exists. Both boot functions share one path: reset the static state, register and load the
 * scenes, then count frames. A BenchData has to be constructed first, since it sets the resource
 * root and data folder.
 */
#include "BootToHome.h"

#include <unistd.h>

#include <optional>
#include <string>

#include "CatController.h"

#include "Application.h"
#include "Backend.h"
#include "DesignSpace.h"
#include "GameLoop.h"
#include "GameScenes.h"
#include "Log.h"
#include "Random.h"
#include "Resources.h"
#include "StaticState.h"
#include "ui/UIManager.h"

namespace Bench {

namespace {

// Bounds each wait separately: 600 steps of 1/60 s are 10 s of game time, and BootToBoard may use
// it twice.
constexpr int MaxFrames = 600;

int Boot(std::optional<std::uint64_t> seed, int screenWidth = 720, int screenHeight = 1280)
{
    Engine::StaticState::ResetAll();
    Engine::DesignSpace::FitScreen(screenWidth, screenHeight);
    if (seed) Engine::Random::Seed(*seed);
    // Static because the loop keeps being stepped through this pointer after Boot returns.
    static Engine::NullBackend backend;
    Engine::GameLoop::Instance().SetBackend(&backend);
    Velkgame::Flow::GameScenes::Register();
    Velkgame::Flow::GameScenes::LoadFirstScene();
    int frames = 0;
    while (!Velkgame::Core::UIManager::IsUIOpen(Velkgame::Core::UINameCode::HomeUI) && frames < MaxFrames) {
        Engine::GameLoop::Instance().Step(1.0 / 60);
        ++frames;
    }
    return frames;
}

}  // namespace

int BootToHome(int screenWidth, int screenHeight) { return Boot(std::nullopt, screenWidth, screenHeight); }

bool BootToBoard(std::uint64_t seed)
{
    if (Boot(seed) >= MaxFrames) return false;
    for (int frame = 0; frame < MaxFrames && !Velkgame::Board::CatController::Instance(); ++frame) {
        Engine::GameLoop::Instance().Step(1.0 / 60);
    }
    return Velkgame::Board::CatController::Instance() != nullptr;
}

// The process id keeps concurrent runs apart: name "a" in process 41 gives "a-41".
BenchData::BenchData(const char* name, const std::filesystem::path& base)
    : _dir(base / (std::string(name) + "-" + std::to_string(::getpid())))
{
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    Engine::Resources::SetRoot(CATMERGE_RESOURCES_DIR);
    Engine::Application::persistentDataPath = _dir;
    std::filesystem::remove_all(_dir);
}

BenchData::~BenchData()
{
    Engine::StaticState::ResetAll();
    Engine::Log::SetSink({});
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
}

}  // namespace Bench
