// Reads one pixel of a PNG written by the screenshot renderer, for the SDL
// screenshot tests (only folders that link the SDL backend include it).
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "SdlHandles.h"

namespace Harness {

struct Pixel {
    int r, g, b;
};

// {-1, -1, -1} when the file cannot be read.
inline Pixel PixelAt(const std::filesystem::path& png, int x, int y)
{
    Engine::Sdl::SurfacePtr loaded(IMG_Load(png.string().c_str()));
    if (!loaded) return {-1, -1, -1};
    Engine::Sdl::SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    SDL_Color c;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], rgba->format, &c.r, &c.g, &c.b, &c.a);
    return {c.r, c.g, c.b};
}

}  // namespace Harness
