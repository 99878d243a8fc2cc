// Which SDL renderer the window gets. A GPU keeps the accelerated renderer;
// without one, OpenGL would be a software rasteriser that costs more CPU
// and far more memory than SDL's own software renderer, so the window is
// made without GL and drawn by SDL in software. SDL_RENDER_DRIVER, when
// set, is obeyed as given.
#pragma once

#include <string>
#include <string_view>

namespace Engine::Sdl {

struct RendererFacts {
    std::string requestedDriver;    // SDL_RENDER_DRIVER ("" when unset)
    bool forcedSoftwareGl = false;  // LIBGL_ALWAYS_SOFTWARE asks Mesa for software GL
    bool hasGpuNode = true;         // a GPU render node (/dev/dri/renderD*) exists
};

struct RendererChoice {
    bool software = false;
    std::string reason;  // for the start-up log line
};

// The facts of this machine and process.
RendererFacts GatherRendererFacts();
RendererChoice ChooseRenderer(const RendererFacts& facts);
// Whether an OpenGL renderer string (GL_RENDERER) names a software rasteriser.
bool IsSoftwareGl(std::string_view glRenderer);

}  // namespace Engine::Sdl
