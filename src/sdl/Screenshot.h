// Offscreen rendering of the current frame to a PNG, with a software
// renderer at the design resolution or at a phone's size: anyone can look
// at a screen without a display (the runner's --screenshot and --size).
#pragma once

#include <filesystem>
#include <string>

namespace Engine::Sdl {

// Renders the scene tree into a picture of `width` x `height` pixels, placed
// as the window places it, and writes it to `png`. Returns "" on success,
// otherwise what went wrong (also logged as an error).
std::string RenderScreenshot(const std::filesystem::path& png, int width = 720, int height = 1280);

}  // namespace Engine::Sdl
