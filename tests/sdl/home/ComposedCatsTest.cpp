// The played board's cats drawn as one kept picture per pose against the
// same frames drawn part by part (the head turned, the body stretched over
// the board): within a small per-pixel difference, on a small share of the
// screen, over a whole idle loop with cats facing both ways. And the kept
// pictures are really drawn and reused.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "SdlBackend.h"
#include "SdlCanvas.h"
#include "SdlHandles.h"
#include "harness/BoardFixture.h"
#include "render/FrameRenderer.h"

namespace composed_cats_test {

constexpr int Width = 540, Height = 960;
// A composite is put on whole pixels and its parts on whole pixels inside
// it, where drawn apart each part is: edges move by up to a pixel (seen:
// 0.04-0.26 % of the screen's pixels then off by more than 24, none by
// more than 148).
constexpr int LooseChannel = 24;           // a channel's difference that counts as changed
constexpr double MaxChangedShare = 0.005;  // of the screen's pixels, per frame
constexpr int MaxChannel = 192;            // no pixel differs more

struct Screen {
    Engine::Sdl::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888)};
    Engine::Sdl::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
    std::unique_ptr<Engine::Sdl::SdlCanvas> canvas;

    explicit Screen(bool composing)
    {
        std::string error;
        canvas = Engine::Sdl::SdlCanvas::Create(renderer.get(), error);
        if (!canvas) return;
        canvas->SetViewport({0, 0, Width, Height});
        canvas->SetComposing(composing);
    }
    void Draw()
    {
        canvas->Clear(Engine::Sdl::BackgroundColor);
        canvas->BeginFrame();
        Engine::RenderFrame(*canvas);
        SDL_RenderFlush(renderer.get());
    }
    Uint32 Pixel(int x, int y) const
    {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch)[x];
    }
};

int ChannelDifference(Uint32 p, Uint32 q)
{
    int most = 0;
    for (int shift : {0, 8, 16}) {
        most = std::max(most, std::abs(static_cast<int>((p >> shift) & 255) - static_cast<int>((q >> shift) & 255)));
    }
    return most;
}

struct Difference {
    int changed = 0;  // pixels off by more than LooseChannel
    int largest = 0;  // the largest difference of a pixel
};

// Each pixel of `a` against the closest of the pixels of `b` up to one
// pixel away: a composite lands on whole pixels, and so may its parts
// inside it, where drawn apart each part is put on whole pixels of its own.
Difference Compare(const Screen& a, const Screen& b)
{
    Difference d;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            int closest = 255;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int bx = std::clamp(x + dx, 0, Width - 1), by = std::clamp(y + dy, 0, Height - 1);
                    closest = std::min(closest, ChannelDifference(a.Pixel(x, y), b.Pixel(bx, by)));
                }
            }
            d.largest = std::max(d.largest, closest);
            d.changed += closest > LooseChannel;
        }
    }
    return d;
}

TEST(ComposedCats, APlayedBoardLooksAsDrawnPartByPartOverAWholeLoop)
{
    Harness::GameHarness game;
    std::map<int, int> board;
    for (int level = 1; level <= 12; ++level) board[level] = level;
    BoardTest::WriteBoard(game, board, 1e9, 12);
    ASSERT_TRUE(BoardTest::BootToBoard(game));
    game.Step(90);  // every cat's animation is on
    Screen composed(true), parts(false);
    ASSERT_TRUE(composed.canvas && parts.canvas);
    bool sawChange = false;
    // 3.2 s of idle at 30 fps, every fourth frame: every pose of the loop,
    // and cats turning round as they reach their targets.
    for (int frame = 0; frame < 24; ++frame) {
        game.Step(4);
        composed.Draw();
        parts.Draw();
        const Difference d = Compare(composed, parts);
        sawChange |= d.changed > 0 || d.largest > 0;
        EXPECT_LE(d.changed, static_cast<int>(MaxChangedShare * Width * Height)) << "frame " << frame;
        EXPECT_LE(d.largest, MaxChannel) << "frame " << frame;
    }
    const Engine::Sdl::SdlCanvas::Stats stats = composed.canvas->GetStats();
    // Twelve cats, sixteen poses, two facings at most: kept pictures are
    // drawn again, not made anew every frame.
    EXPECT_GT(stats.composites, 0);
    EXPECT_LT(stats.composites, 24 * 12);
    EXPECT_GT(stats.compositeBytes, 0u);
    EXPECT_EQ(parts.canvas->GetStats().composites, 0);
    // The two ways do differ somewhere: the comparison sees the cats.
    EXPECT_TRUE(sawChange);
}

}  // namespace composed_cats_test
