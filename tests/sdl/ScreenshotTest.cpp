// The offscreen screenshot: the scene tree rendered to a 720x1280 PNG.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <random>

#include "GameLoop.h"
#include "GameObject.h"
#include "Log.h"
#include "Screenshot.h"
#include "SdlHandles.h"
#include "render/Canvas.h"
#include "render/Drawable.h"

using namespace Engine;

namespace {

// Covers x 100 to 299 and y 100 to 199, so (150, 150) lies inside it and (50, 50) outside.
class Panel : public Drawable {
public:
    void Draw(Canvas& canvas) override { canvas.FillRect({100, 100, 200, 100}, {0, 1, 0, 1}); }
};

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The scene is shared through the GameLoop singleton, so objects left by another test
        // could show up in the picture.
        GameLoop::Instance().Reset();
        dir = std::filesystem::temp_directory_path() / ("catmerge_shot_" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override
    {
        GameLoop::Instance().Reset();
        // Given an error code, remove_all reports a failed cleanup there instead of throwing.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
};

TEST_F(ScreenshotTest, WritesTheFrameAsA720x1280Png)
{
    GameObject::Create("panel")->AddComponent<Panel>();
    const auto file = dir / "home.png";
    ASSERT_EQ(Sdl::RenderScreenshot(file), "");
    Sdl::SurfacePtr loaded(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    EXPECT_EQ(loaded->w, 720);
    EXPECT_EQ(loaded->h, 1280);
    // A PNG can load with 3 bytes a pixel; a 32-bit format makes the Uint32 read below valid.
    Sdl::SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    auto pixel = [&](int x, int y) {
        // The pitch is in bytes and may include padding, so the row is found before x counts whole
        // pixels.
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        SDL_Color c;
        SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], rgba->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    };
    EXPECT_EQ(pixel(150, 150).g, 255);
    EXPECT_EQ(pixel(150, 150).r, 0);
    EXPECT_EQ(pixel(50, 50).g, 30);  // the background
}

TEST_F(ScreenshotTest, UnwritablePathIsAnError)
{
    LogCapture log;
    // Nothing creates missing_folder, so the write fails, and the failure must be both returned
    // and logged.
    const std::string error = Sdl::RenderScreenshot(dir / "missing_folder" / "x.png");
    EXPECT_NE(error, "");
    EXPECT_TRUE(log.Contains("cannot write"));
}

}  // namespace
