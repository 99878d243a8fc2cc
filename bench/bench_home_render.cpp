// Software rendering of the real home screen at 720x1280: the game booted
// from the resources to the home screen, and each timed frame drawn from
// its tree by the SDL software renderer, as the window would draw it
// (the game steps one 1/60 s frame between draws, untimed, so the idle
// loops move). Also with the offline popup open over it. The counters:
// the pictures' texture bytes, and rasterisations during the timed frames
// (0: the cache holds the screen).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "BootToHome.h"
#include "core/ui/UIManager.h"
#include "engine/GameLoop.h"
#include "engine/render/FrameRenderer.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlHandles.h"

namespace {

using Velkgame::Core::UIManager;
using Velkgame::Core::UINameCode;

void Steps(int frames)
{
    for (int i = 0; i < frames; ++i) Engine::GameLoop::Instance().Step(1.0 / 60);
}

void RenderHome(benchmark::State& state, UINameCode popup)
{
    const Bench::BenchData data("catmerge-bench-home-render");
    if (Bench::BootToHome() >= 600) {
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
    Engine::Sdl::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, Engine::Sdl::DesignWidth, Engine::Sdl::DesignHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    Engine::Sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    std::string error;
    std::unique_ptr<Engine::Sdl::SdlCanvas> canvas = Engine::Sdl::SdlCanvas::Create(renderer.get(), error);
    if (!canvas) {
        state.SkipWithError(error.c_str());
        return;
    }
    const auto frame = [&] {
        canvas->Clear(Engine::Sdl::BackgroundColor);
        canvas->BeginFrame();
        Engine::RenderFrame(*canvas);
        SDL_RenderFlush(renderer.get());
    };
    frame();  // the first frame loads and rasterises
    const auto before = canvas->GetStats();
    for (auto _ : state) {
        frame();
        state.PauseTiming();
        Steps(1);
        state.ResumeTiming();
    }
    const auto after = canvas->GetStats();
    state.counters["pictureMB"] = static_cast<double>(after.pictureBytes) / (1 << 20);
    state.counters["rasterisations"] = (after.svgRasterisations - before.svgRasterisations) +
                                       (after.textRasterisations - before.textRasterisations);
    canvas.reset();
}

BENCHMARK_CAPTURE(RenderHome, home, UINameCode::None)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderHome, offline_popup, UINameCode::OfflineUI)->Unit(benchmark::kMillisecond);

}  // namespace
