/*
 * Draws one frame into a surface in memory through a software renderer, then saves that surface as
 * a PNG. A failing step returns early through Failed, and the owning handles release whatever was
 * made before it.
 */
#include "Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "DesignSpace.h"
#include "Log.h"
#include "FramePainter.h"
#include "SdlCanvas.h"
#include "SdlHandles.h"
#include "render/FrameRenderer.h"

namespace Engine::Sdl {
namespace {

// Hands back the text it logs, so a caller can fail in one return statement; an empty `why` would
// read as success.
std::string Failed(const std::string& why)
{
    Log::Write(LogLevel::Error, "[Screenshot] " + why);
    return why;
}

}  // namespace

std::string RenderScreenshot(const std::filesystem::path& png, int width, int height)
{
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return Failed(std::string("cannot make the screenshot surface: ") + SDL_GetError());
    // Draws straight into the surface's pixels, so it is declared after the surface and destroyed
    // before it.
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) return Failed(std::string("cannot make a software renderer: ") + SDL_GetError());
    // The picture gets the design space of its proportions, as a window would.
    DesignSpace::FitScreen(width, height);
    std::string error;
    {
        // The canvas holds textures of the renderer: it goes first.
        std::unique_ptr<SdlCanvas> canvas = SdlCanvas::Create(renderer.get(), error);
        if (!canvas) return Failed(error);
        canvas->SetViewport(DesignSpace::Viewport(width, height));
        canvas->Clear(BackgroundColor);
        canvas->BeginFrame();
        RenderFrame(*canvas);
        // SDL may still hold queued draw calls; the PNG is read from the surface, so they must
        // land there first.
        SDL_RenderFlush(renderer.get());
    }
    if (IMG_SavePNG(surface.get(), png.string().c_str()) != 0) {
        return Failed("cannot write " + png.string() + ": " + IMG_GetError());
    }
    Log::Write(LogLevel::Debug, "[Screenshot] wrote " + png.string());
    return {};
}

}  // namespace Engine::Sdl
