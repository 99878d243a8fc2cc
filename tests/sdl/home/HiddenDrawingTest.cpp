// The real home screen on a played board under popups and full screens,
// drawn as the window draws it (recorded, then without the calls hidden
// under opaque panels; frame after frame only the parts that changed, over
// the room's layer) and drawn whole: the same pixels, and a popup with an
// opaque panel does hide part of the board.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "FramePainter.h"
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

// A player's board of twelve cats, levels 1 to 12, up on the home screen.
bool BootPlayedBoard(Harness::GameHarness& game)
{
    std::map<int, int> board;
    for (int level = 1; level <= 12; ++level) board[level] = level;
    BoardTest::WriteBoard(game, board, 1e9, 12);
    return BoardTest::BootToBoard(game);
}

int HiddenCount(const Engine::DrawList& list)
{
    int hidden = 0;
    for (const Engine::DrawList::Call& call : list.calls) hidden += call.hidden;
    return hidden;
}

TEST(HiddenDrawing, TheWindowsDrawingWithoutHiddenCallsIsTheWholeDrawing)
{
    Harness::GameHarness game;
    ASSERT_TRUE(BootPlayedBoard(game));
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

// Two seconds of the played board idling, with a popup over it or not,
// painted frame after frame as the window does: the screen then is exactly
// what drawing every call of that frame shows.
TEST(HiddenDrawing, FrameAfterFrameTheWindowShowsWhatTheWholeFrameDraws)
{
    Harness::GameHarness game;
    ASSERT_TRUE(BootPlayedBoard(game));
    Screen window;
    ASSERT_TRUE(window.canvas);
    Engine::Sdl::FramePainter painter(*window.canvas);
    const Engine::Rect viewport{0, 0, Width, Height};
    for (const UINameCode screen : {UINameCode::None, UINameCode::OfflineUI, UINameCode::LuckyWheelUI}) {
        const std::string name = screen == UINameCode::None ? "home" : std::to_string(static_cast<int>(screen));
        if (screen != UINameCode::None) {
            UIManager::OpenUI(screen);
            ASSERT_TRUE(game.StepUntil([&] { return UIManager::IsUIOpen(screen); }, 120)) << name;
        }
        painter.Paint(viewport, true);
        int drawnApart = 0;
        for (int frame = 0; frame < 120; ++frame) {
            game.Step();
            if (painter.Paint(viewport, false) && painter.DrawnAreas().front() != Engine::Rect{0, 0, 720, 1280})
                ++drawnApart;
        }
        EXPECT_GT(drawnApart, 0) << name << ": frames drawn in parts";
        EXPECT_GT(painter.LayeredCalls(), 0u) << name;
        SDL_RenderFlush(window.renderer.get());
        const auto* pixels = static_cast<const Uint8*>(window.surface->pixels);
        const std::string painted(reinterpret_cast<const char*>(pixels),
                                  static_cast<std::size_t>(window.surface->pitch) * Height);
        window.Begin();
        Engine::RenderFrame(*window.canvas);
        SDL_RenderFlush(window.renderer.get());
        int differ = 0, x0 = Width, y0 = Height, x1 = -1, y1 = -1, worst = 0;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(window.surface->pitch) + static_cast<std::size_t>(x) * 4;
                int d = 0;
                for (int k = 0; k < 3; ++k) d = std::max(d, std::abs(int(static_cast<unsigned char>(painted[at + k])) - int(pixels[at + k])));
                if (d == 0) continue;
                ++differ; worst = std::max(worst, d);
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
        }
        EXPECT_EQ(differ, 0) << name << " box " << x0 << "," << y0 << " - " << x1 << "," << y1 << " worst " << worst;
        if (screen != UINameCode::None) {
            UIManager::DestroyUI(screen);
            game.Step(2);
        }
    }
}

}  // namespace
