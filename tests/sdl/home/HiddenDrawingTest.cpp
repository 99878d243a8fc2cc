// The real home screen on a played board under popups and full screens,
// drawn as the window draws it (recorded, then without the calls hidden
// under opaque panels) and drawn whole: the same pixels, and a popup with an
// opaque panel does hide part of the board.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "SdlBackend.h"
#include "SdlCanvas.h"
#include "SdlHandles.h"
#include "harness/BoardFixture.h"
#include "render/DrawRecord.h"
#include "render/FrameRenderer.h"
#include "ui/UIManager.h"

namespace {

using Velkgame::Core::UIManager;
using Velkgame::Core::UINameCode;

constexpr int Width = 540, Height = 960;

// A software canvas on its own 540x960 surface, letterboxed as the window.
struct Screen {
    Engine::Sdl::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888)};
    Engine::Sdl::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
    std::unique_ptr<Engine::Sdl::SdlCanvas> canvas;

    Screen()
    {
        std::string error;
        canvas = Engine::Sdl::SdlCanvas::Create(renderer.get(), error);
        if (canvas) canvas->SetViewport({0, 0, Width, Height});
    }
    void Begin()
    {
        canvas->Clear(Engine::Sdl::BackgroundColor);
        canvas->BeginFrame();
    }
    bool SamePixels(const Screen& other) const
    {
        SDL_RenderFlush(renderer.get());
        SDL_RenderFlush(other.renderer.get());
        return std::memcmp(surface->pixels, other.surface->pixels,
                           static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(Height)) == 0;
    }
};

int HiddenCount(const Engine::DrawList& list)
{
    int hidden = 0;
    for (const Engine::DrawList::Call& call : list.calls) hidden += call.hidden;
    return hidden;
}

TEST(HiddenDrawing, TheWindowsDrawingWithoutHiddenCallsIsTheWholeDrawing)
{
    Harness::GameHarness game;
    std::map<int, int> board;
    for (int level = 1; level <= 12; ++level) board[level] = level;
    BoardTest::WriteBoard(game, board, 1e9, 12);
    ASSERT_TRUE(BoardTest::BootToBoard(game));
    const struct {
        UINameCode screen;
        bool hidesBoard;  // an opaque panel over part of the board
    } cases[] = {{UINameCode::None, false},
                 {UINameCode::OfflineUI, true},
                 {UINameCode::LuckyWheelUI, true},
                 {UINameCode::SettingUI, true},
                 {UINameCode::CatGalleryUI, true}};
    Screen whole, window;
    ASSERT_TRUE(whole.canvas && window.canvas);
    for (const auto& c : cases) {
        const std::string name = c.screen == UINameCode::None ? "home" : std::to_string(static_cast<int>(c.screen));
        if (c.screen != UINameCode::None) {
            UIManager::OpenUI(c.screen);
            ASSERT_TRUE(game.StepUntil([&] { return UIManager::IsUIOpen(c.screen); }, 120)) << name;
        }
        game.Step(30);
        // A first frame makes the rasters, whose opaque parts the record asks about.
        window.Begin();
        Engine::RenderFrame(*window.canvas);
        game.Step();

        Engine::DrawRecord record(*window.canvas);
        Engine::RenderFrame(record);
        record.FindHidden();
        window.Begin();
        Engine::SkipHidden shown(*window.canvas, record.List());
        Engine::RenderFrame(shown);
        whole.Begin();
        Engine::RenderFrame(*whole.canvas);

        EXPECT_TRUE(window.SamePixels(whole)) << name;
        if (c.hidesBoard) {
            EXPECT_GT(HiddenCount(record.List()), 0) << name;
        } else {
            EXPECT_EQ(HiddenCount(record.List()), 0) << name;
        }
        if (c.screen != UINameCode::None) {
            UIManager::DestroyUI(c.screen);
            game.Step(2);
        }
    }
}

}  // namespace
