// Software rendering at 720x1280: a screen-like tree (a full-screen
// background, 30 pictures, 20 labels) per frame against the home screen's
// 8 ms budget, and the cost of an unchanged label, which must not be
// rasterised again (the "rasterisations" counter stays 0).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>

#include "GameLoop.h"
#include "GameObject.h"
#include "Resources.h"
#include "SdlBackend.h"
#include "SdlCanvas.h"
#include "SdlHandles.h"
#include "render/Canvas.h"
#include "render/Drawable.h"
#include "render/FrameRenderer.h"
#include "render/TextLayout.h"

namespace {

using namespace Engine;

class Picture : public Drawable {
public:
    Picture(std::string name, Rect rect) : _name(std::move(name)), _rect(rect) {}
    void Draw(Canvas& canvas) override { canvas.DrawPicture(_name, _rect, {}); }

private:
    std::string _name;
    Rect _rect;
};

class Label : public Drawable {
public:
    Label(std::string text, Rect rect) : _text(std::move(text)), _rect(rect) {}
    // The layout is requested again on every draw, with the rect's size as its box and the rect's
    // corner as its place, so a frame's cost includes that request for each label.
    void Draw(Canvas& canvas) override
    {
        TextStyle style;
        style.fontSize = 26;
        style.outlineColor = {0, 0, 0, 1};
        style.outlineWidth = 2;
        canvas.DrawText(*canvas.LayoutText(_text, style, {_rect.w, _rect.h}), {_rect.x, _rect.y}, 1);
    }

private:
    std::string _text;
    Rect _rect;
};

// A temporary resources folder with the pictures, and a software canvas.
class Stage {
public:
    // Builds from the bottom up: the pictures on disk, then the surface, the software renderer
    // that draws into it, and the canvas over that renderer. When the canvas cannot be made,
    // `canvas` stays null and `error_` holds the reason, so callers check it before drawing.
    Stage()
    {
        _dir = std::filesystem::temp_directory_path() / ("catmerge_bench_render_" + std::to_string(SDL_GetTicks64()));
        std::filesystem::create_directories(_dir / "bench");
        _previousRoot = Resources::Root();
        Resources::SetRoot(_dir);
        WritePng("bench/background", 720, 1280, {90, 160, 200, 255});
        WritePng("bench/icon", 96, 96, {240, 180, 60, 255});
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        std::string error;
        canvas = Sdl::SdlCanvas::Create(renderer.get(), error);
        if (!canvas) error_ = error;
    }
    // Tears down in reverse: the canvas goes before the renderer it was created with, and the
    // renderer before the surface it draws into. The resources root is put back before the folder
    // it pointed at is deleted.
    ~Stage()
    {
        canvas.reset();
        renderer.reset();
        surface.reset();
        GameLoop::Instance().Reset();
        Resources::SetRoot(_previousRoot);
        // With an error code, a failed deletion does not throw a file system error out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

    void BuildHomeLikeTree()
    {
        GameObject* root = GameObject::Create("ui");
        root->AddComponent<Picture>("bench/background", Rect{0, 0, 720, 1280});
        // Six columns and five rows, the integer division giving the row: icon 29 is in column 5,
        // row 4, at x = 20 + 575 = 595 and y = 200 + 720 = 920, so its right edge, 691, stays
        // inside the 720 wide screen.
        for (int i = 0; i < 30; ++i) {
            GameObject::Create("icon", root)
                ->AddComponent<Picture>("bench/icon", Rect{20.f + static_cast<float>(i % 6 * 115),
                                                           200.f + static_cast<float>(i / 6 * 180), 96, 96});
        }
        for (int i = 0; i < 20; ++i) {
            // Even labels share one text with markup while each odd one has its own, so the 20
            // labels hold 11 different texts.
            const std::string text = i % 2 ? "今日领红包 " + std::to_string(i) : "<b>12.6万</b> 金币";
            GameObject::Create("label", root)
                ->AddComponent<Label>(text, Rect{20.f + static_cast<float>(i % 4 * 170),
                                                 100.f + static_cast<float>(i / 4 * 220), 160, 40});
        }
    }

    void Frame()
    {
        canvas->Clear(Sdl::BackgroundColor);
        canvas->BeginFrame();
        RenderFrame(*canvas);
        // SDL queues render commands, so the flush makes the software renderer do the drawing
        // inside the timed frame; nothing is presented.
        SDL_RenderFlush(renderer.get());
    }

    std::string error_;
    Sdl::SurfacePtr surface;
    Sdl::RendererPtr renderer;
    std::unique_ptr<Sdl::SdlCanvas> canvas;

private:
    // `name` is the resource name the pictures ask for, without its extension; its subfolder must
    // exist already, as saving does not create it.
    void WritePng(const std::string& name, int w, int h, SDL_Color c)
    {
        Sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
        IMG_SavePNG(s.get(), (_dir / (name + ".png")).string().c_str());
    }

    std::filesystem::path _dir, _previousRoot;
};

void BM_RenderHomeLikeScreen(benchmark::State& state)
{
    Stage stage;
    if (!stage.canvas) {
        state.SkipWithError(stage.error_.c_str());
        return;
    }
    stage.BuildHomeLikeTree();
    stage.Frame();  // first frame loads pictures and rasterises labels
    for (auto _ : state) stage.Frame();
}
BENCHMARK(BM_RenderHomeLikeScreen)->Unit(benchmark::kMillisecond);

void BM_UnchangedLabel(benchmark::State& state)
{
    Stage stage;
    if (!stage.canvas) {
        state.SkipWithError(stage.error_.c_str());
        return;
    }
    TextStyle style;
    style.fontSize = 28;
    const std::string text = "拼命加载中，请稍等... <b>46%</b>";
    stage.canvas->DrawText(*stage.canvas->LayoutText(text, style, {600, 60}), {60, 600}, 1);
    // Taken after the draw above, which may rasterise, so the difference at the end counts the
    // loop's rasterisations alone.
    const int before = stage.canvas->GetStats().textRasterisations;
    for (auto _ : state) {
        stage.canvas->DrawText(*stage.canvas->LayoutText(text, style, {600, 60}), {60, 600}, 1);
        SDL_RenderFlush(stage.renderer.get());
    }
    state.counters["rasterisations"] = stage.canvas->GetStats().textRasterisations - before;
}
BENCHMARK(BM_UnchangedLabel)->Unit(benchmark::kMicrosecond);

}  // namespace
