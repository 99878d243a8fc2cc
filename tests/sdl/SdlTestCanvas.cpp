/*
 * Gives each test a canvas that draws in software onto a memory surface, so results can be read
 * back as pixels. SetUp points the engine's resources at a fresh temporary folder, then builds
 * surface, renderer and canvas, each on the one before. Tests fill the folder with the write
 * helpers, draw, and read through Pixel, which InkIn calls for every point of its area.
 */
#include "SdlTestCanvas.h"

#include <SDL_image.h>

#include <fstream>
#include <random>

#include "Resources.h"

namespace SdlTest {

void CanvasTest::SetUp()
{
    _previousRoot = Engine::Resources::Root();
    dir = std::filesystem::temp_directory_path() / ("catmerge_sdl_" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(dir);
    Engine::Resources::SetRoot(dir);
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(surface) << SDL_GetError();
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_TRUE(renderer) << SDL_GetError();
    std::string error;
    canvas = Engine::Sdl::SdlCanvas::Create(renderer.get(), error);
    ASSERT_TRUE(canvas) << error;
    canvas->Clear({0, 0, 0, 1});
    canvas->BeginFrame();
}

void CanvasTest::TearDown()
{
    // Reverse order of creation: the canvas uses the renderer, and the renderer draws into the
    // surface.
    canvas.reset();
    renderer.reset();
    surface.reset();
    Engine::Resources::SetRoot(_previousRoot);
    // With an error code, a failed removal doesn't throw out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void CanvasTest::WritePng(const std::string& name, int w, int h, SDL_Color left, SDL_Color right)
{
    Engine::Sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(s);
    // The right half takes the odd column: a width of 5 splits into 2 and 3.
    const SDL_Rect l{0, 0, w / 2, h}, r{w / 2, 0, w - w / 2, h};
    SDL_FillRect(s.get(), &l, SDL_MapRGBA(s->format, left.r, left.g, left.b, left.a));
    SDL_FillRect(s.get(), &r, SDL_MapRGBA(s->format, right.r, right.g, right.b, right.a));
    const auto file = dir / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(IMG_SavePNG(s.get(), file.string().c_str()), 0) << IMG_GetError();
}

void CanvasTest::WriteText(const std::string& name, const std::string& text)
{
    const auto file = dir / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

SDL_Color CanvasTest::Pixel(int x, int y)
{
    SDL_RenderFlush(renderer.get());
    // The pitch counts bytes, so the row is found in bytes before x indexes 32-bit pixels.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color c;
    SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

int CanvasTest::InkIn(const SDL_Rect& area)
{
    int ink = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            const SDL_Color c = Pixel(x, y);
            // The channels are summed: a grey of 20 gives 60 and doesn't count, 21 gives 63 and
            // does.
            if (c.r + c.g + c.b > 60) ++ink;
        }
    }
    return ink;
}

}  // namespace SdlTest
