// A software-rendered SdlCanvas on a 720x1280 surface, with a temporary
// resources folder for the pictures a test makes, and pixel reads.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "SdlCanvas.h"
#include "SdlHandles.h"

namespace SdlTest {

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a PNG of one colour (or two halves: left, right) under the resources.
    void WritePng(const std::string& name, int w, int h, SDL_Color left, SDL_Color right);
    void WritePng(const std::string& name, int w, int h, SDL_Color color) { WritePng(name, w, h, color, color); }
    void WriteText(const std::string& name, const std::string& text);
    // Draws the queued commands and reads one pixel.
    SDL_Color Pixel(int x, int y);
    // Pixels in the rectangle that differ from the cleared background.
    int InkIn(const SDL_Rect& area);

    std::filesystem::path dir;
    Engine::Sdl::SurfacePtr surface;
    Engine::Sdl::RendererPtr renderer;
    std::unique_ptr<Engine::Sdl::SdlCanvas> canvas;

private:
    std::filesystem::path _previousRoot;
};

inline bool Near(SDL_Color a, SDL_Color b, int tolerance = 3)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace SdlTest
