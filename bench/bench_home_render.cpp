// Software rendering of the real home screen at 720x1280: the game booted
// from the resources to the home screen, and each timed frame drawn from
// its tree by the SDL software renderer through the window's FramePainter,
// whole (as after the window was uncovered: recorded, then drawn without
// what an opaque panel covers) or, for the "steady" ones, as the window
// draws frame after frame (only the parts that changed); the game steps
// one 1/60 s frame between draws, untimed, so the idle loops move. Also
// with the offline popup open over it and with the lucky wheel spinning, at
// the window's default size, on a new player's board and on a played one of
// twelve cats. The counters:
// the pictures' texture bytes, and rasterisations during the timed frames
// (0: the cache holds the screen).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "BootToHome.h"
#include "DesignSpace.h"
#include "FramePainter.h"
#include "GameLoop.h"
#include "SdlCanvas.h"
#include "SdlHandles.h"
#include "ui/UIManager.h"
#include "wheel/LuckyWheelUI.h"

namespace {

using Velkgame::Core::UIManager;
using Velkgame::Core::UINameCode;

void WritePlayedBoard(const std::filesystem::path& dataDir)
{
    nlohmann::json pool = nlohmann::json::object(), seen = nlohmann::json::object();
    for (int level = 1; level <= 12; ++level) {
        pool[std::to_string(level)] = level;
        seen[std::to_string(level)] = 1;
    }
    const std::filesystem::path dir = dataDir / "Save" / "user1";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Cat") << nlohmann::json{
        {"CatPool", pool},
        {"TopIndex", 13},
        {"CatLevel", 12},
        {"DisplayCatId", 12},
        {"CatHistoryNumDict", seen}}.dump();
    std::ofstream(dir / "Gold") << nlohmann::json{{"Num", 1e9}, {"Acc", 1e9}}.dump();
}

void Steps(int frames)
{
    for (int i = 0; i < frames; ++i) Engine::GameLoop::Instance().Step(1.0 / 60);
}

// `width`: the output's width in pixels (720: the design size; 540: the
// window's default on a 1080p desktop), letterboxed like the window.
// `played`: a player's board of twelve cats, levels 1 to 12, instead of a
// new player's one cat. With the lucky wheel as the popup, its free spin
// is started and the frames are timed while it turns (from 0.6 s into the
// spin, 100 frames: the wheel's deceleration).
void RenderHomeAt(benchmark::State& state, UINameCode popup, int width, int height, bool played,
                  bool steady = false)
{
    const Bench::BenchData data("catmerge-bench-home-render");
    if (played) WritePlayedBoard(data.Dir());
    if (Bench::BootToHome(width, height) >= 600) {
        state.SkipWithError("the home screen never opened");
        return;
    }
    Steps(120);  // the new player's red packet pops up: the home screen is measured without it
    UIManager::CloseUI(UINameCode::NewbeeRPUI);
    if (popup != UINameCode::None) UIManager::OpenUI(popup);
    Steps(60);
    if (popup != UINameCode::None && !UIManager::IsUIOpen(popup)) {
        state.SkipWithError("the popup did not open");
        return;
    }
    auto* wheel =
        popup == UINameCode::LuckyWheelUI ? UIManager::GetUI<Velkgame::Screens::LuckyWheelUI>(popup) : nullptr;
    if (wheel) {
        wheel->StartRotateWheel();
        Steps(36);
        if (!wheel->IsSpinning()) {
            state.SkipWithError("the wheel did not spin");
            return;
        }
    }
    Engine::Sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    Engine::Sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    std::string error;
    std::unique_ptr<Engine::Sdl::SdlCanvas> canvas = Engine::Sdl::SdlCanvas::Create(renderer.get(), error);
    if (!canvas) {
        state.SkipWithError(error.c_str());
        return;
    }
    const Engine::Rect viewport{0, 0, static_cast<float>(width), static_cast<float>(height)};
    Engine::Sdl::FramePainter painter(*canvas);
    bool whole = true;
    const auto frame = [&] {
        painter.Paint(viewport, whole || !steady);
        SDL_RenderFlush(renderer.get());
        whole = false;
    };
    frame();  // the first frame loads and rasterises
    const auto before = canvas->GetStats();
    for (auto _ : state) {
        frame();
        state.PauseTiming();
        Steps(1);
        state.ResumeTiming();
    }
    if (wheel && !wheel->IsSpinning()) state.SkipWithError("the spin ended before the last frame");
    const auto after = canvas->GetStats();
    state.counters["pictureMB"] = static_cast<double>(after.pictureBytes) / (1 << 20);
    state.counters["compositeMB"] = static_cast<double>(after.compositeBytes) / (1 << 20);
    // Composites made while timed: the cats' poses drawn into a kept picture.
    state.counters["composites"] = after.composites - before.composites;
    if (steady) {
        float drawn = 0;
        for (const Engine::Rect& area : painter.DrawnAreas()) drawn += area.w * area.h;
        // The share of the screen the last frame drew again.
        state.counters["drawnShare"] = drawn / (Engine::DesignSpace::Size().x * Engine::DesignSpace::Size().y);
    }
    // The frame's first calls copied from the layer.
    state.counters["layered"] = static_cast<double>(painter.LayeredCalls());
    state.counters["rasterisations"] =
        (after.svgRasterisations - before.svgRasterisations) + (after.textRasterisations - before.textRasterisations);
    canvas.reset();
}

void RenderHome(benchmark::State& state, UINameCode popup, int width, bool played, bool steady = false)
{
    RenderHomeAt(state, popup, width, width * 16 / 9, played, steady);
}

// A phone of 20:9 at 1080x2400: the design is 720x1600, the pixels 2.81
// times those of 720x1280 (the goal: within 2.25 times its time). Its
// pictures hold about 17 MB: more than a bound fixed at 720x1280's 16 MB
// would keep, so each frame would rasterise them again.
BENCHMARK_CAPTURE(RenderHomeAt, home_1080x2400, UINameCode::None, 1080, 2400, false)->Unit(benchmark::kMillisecond);
// 1440x3200: 5 times the pixels of 720x1280.
BENCHMARK_CAPTURE(RenderHomeAt, home_1440x3200, UINameCode::None, 1440, 3200, false)->Unit(benchmark::kMillisecond);
// Frame after frame, as the window draws them: what changed, at both sizes,
// and on the played board in the desktop's default window.
BENCHMARK_CAPTURE(RenderHomeAt, home_1080x2400_steady, UINameCode::None, 1080, 2400, false, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderHome, home_steady, UINameCode::None, 720, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderHome, played_steady_540, UINameCode::None, 540, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderHome, played_offline_popup_steady_540, UINameCode::OfflineUI, 540, true, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderHome, home, UINameCode::None, 720, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderHome, offline_popup, UINameCode::OfflineUI, 720, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderHome, home_540, UINameCode::None, 540, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderHome, offline_popup_540, UINameCode::OfflineUI, 540, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderHome, played, UINameCode::None, 720, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderHome, played_offline_popup, UINameCode::OfflineUI, 720, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderHome, played_540, UINameCode::None, 540, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderHome, played_offline_popup_540, UINameCode::OfflineUI, 540, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderHome, played_wheel_spinning, UINameCode::LuckyWheelUI, 720, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);
BENCHMARK_CAPTURE(RenderHome, played_wheel_spinning_steady_540, UINameCode::LuckyWheelUI, 540, true, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);
BENCHMARK_CAPTURE(RenderHome, played_wheel_spinning_540, UINameCode::LuckyWheelUI, 540, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);

}  // namespace
