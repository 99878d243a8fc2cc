// Boot: from a clean process state to the home screen open, headless, on
// the real resources, for a new player (empty data folder) and for a
// returning one (the records of the previous run in place).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "flow/GameScenes.h"
#include "core/ui/UIManager.h"
#include "engine/Application.h"
#include "engine/Backend.h"
#include "engine/GameLoop.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/StaticState.h"

namespace {

// Steps 1/60 s frames until the home screen is open; the frame count.
int BootToHome()
{
    Engine::StaticState::ResetAll();
    static Engine::NullBackend backend;
    Engine::GameLoop::Instance().SetBackend(&backend);
    Velkgame::Core::GameScenes::Register();
    Velkgame::Core::GameScenes::LoadFirstScene();
    int frames = 0;
    while (!Velkgame::Core::UIManager::IsUIOpen(Velkgame::Core::UINameCode::HomeUI) && frames < 600) {
        Engine::GameLoop::Instance().Step(1.0 / 60);
        ++frames;
    }
    return frames;
}

void Boot(benchmark::State& state, bool returning)
{
    const auto dir = std::filesystem::temp_directory_path() / ("catmerge-bench-boot-" + std::to_string(::getpid()));
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    Engine::Resources::SetRoot(CATMERGE_RESOURCES_DIR);
    Engine::Application::persistentDataPath = dir;
    std::filesystem::remove_all(dir);
    if (returning) BootToHome();
    int frames = 0;
    for (auto _ : state) {
        if (!returning) {
            state.PauseTiming();
            std::filesystem::remove_all(dir);
            state.ResumeTiming();
        }
        frames = BootToHome();
    }
    state.counters["frames"] = frames;
    if (frames >= 600) state.SkipWithError("the home screen never opened");
    Engine::StaticState::ResetAll();
    Engine::Log::SetSink({});
    std::filesystem::remove_all(dir);
}

BENCHMARK_CAPTURE(Boot, new_player, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Boot, returning_player, true)->Unit(benchmark::kMillisecond);

}  // namespace
