// Offscreen rendering of the current frame to a PNG, with a software
// renderer at the design resolution: anyone can look at a screen without a
// display (the runner's --screenshot).
#pragma once

#include <filesystem>
#include <string>

namespace Engine::Sdl {

// Renders the scene tree at 720x1280 and writes it to `png`. Returns "" on
// success, otherwise what went wrong (also logged as an error).
std::string RenderScreenshot(const std::filesystem::path& png);

}  // namespace Engine::Sdl
