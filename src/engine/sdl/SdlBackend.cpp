/*
 * Opens a portrait SDL window with a renderer and a canvas, turns SDL events into game input, and
 * presents frames letterboxed to the design size. Create builds the parts in order and undoes the
 * earlier ones when a later one fails; the destructor takes them down in reverse. Viewport alone
 * works out the letterbox, and both Present and ToDesign use it, so drawing and pointer positions
 * agree.
 */
#include "engine/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Application.h"
#include "engine/GameLoop.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/render/FrameRenderer.h"
#include "engine/sdl/SdlCanvas.h"

namespace Engine::Sdl {

std::unique_ptr<SdlBackend> SdlBackend::Create(std::string& error)
{
    // Touches arrive as touches; the mouse as the mouse. No synthesised twins.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL counts subsystem starts, so each later failure path, and the destructor, pairs this one
    // with a single SDL_QuitSubSystem of the same flags.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open a window (") + SDL_GetError() +
                "); on a machine without a display run with --headless";
        return nullptr;
    }
    // Fit a portrait window on a 1080p screen with room for the task bar.
    int height = 960;
    SDL_DisplayMode mode;
    // A desktop 1080 pixels high gives 1080 * 85 / 100 = 918, and a width of 918 * 720 / 1280 =
    // 516. If the mode cannot be read, the height stays 960 and the width is 540.
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0) height = std::min(height, mode.h * 85 / 100);
    const int width = height * DesignWidth / DesignHeight;
    SDL_Window* window = SDL_CreateWindow("猫咪合成", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("cannot create the window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        Log::Write(LogLevel::Warning, std::string("[SdlBackend] no accelerated renderer (") + SDL_GetError() +
                                          "), drawing in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    std::unique_ptr<SdlCanvas> canvas = SdlCanvas::Create(renderer, error);
    if (!canvas) {
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    if (Application::sleepTimeout == SleepTimeout::NeverSleep) SDL_DisableScreenSaver();
    return std::unique_ptr<SdlBackend>(new SdlBackend(window, renderer, std::move(canvas)));
}

SdlBackend::SdlBackend(SDL_Window* window, SDL_Renderer* renderer, std::unique_ptr<SdlCanvas> canvas)
    : _window(window), _renderer(renderer), _canvas(std::move(canvas))
{
}

SdlBackend::~SdlBackend()
{
    // The canvas was created on this renderer, so it has to go while the renderer still exists.
    _canvas.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Rect SdlBackend::Viewport() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    // The smaller ratio fits the whole design and leaves bars on the other axis. A 1920x1080
    // output gives min(2.667, 0.84375), so the viewport is 607.5 by 1080 and starts at x = 656.25.
    const float scale = std::min(static_cast<float>(w) / DesignWidth, static_cast<float>(h) / DesignHeight);
    const float vw = DesignWidth * scale, vh = DesignHeight * scale;
    return {(static_cast<float>(w) - vw) / 2, (static_cast<float>(h) - vh) / 2, vw, vh};
}

Vec2 SdlBackend::ToDesign(float windowX, float windowY) const
{
    // Mouse coordinates are in window points; the viewport is in pixels.
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(_window, &ww, &wh);
    SDL_GetRendererOutputSize(_renderer, &pw, &ph);
    // On a high-density display a window 540 points wide may have 1080 pixels, so a click at x =
    // 270 becomes pixel 540 before the letterbox is taken off.
    const float px = windowX * static_cast<float>(pw) / static_cast<float>(ww);
    const float py = windowY * static_cast<float>(ph) / static_cast<float>(wh);
    const Rect v = Viewport();
    // Nothing is clamped: a pointer on the bars gives a position outside 0..720 or 0..1280.
    return {(px - v.x) * DesignWidth / v.w, (py - v.y) * DesignHeight / v.h};
}

void SdlBackend::PollEvents()
{
    // Checked on each poll, so a NeverSleep set after the window opened still takes effect.
    if (Application::sleepTimeout == SleepTimeout::NeverSleep) SDL_DisableScreenSaver();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: GameLoop::Instance().RequestQuit(); break;
            case SDL_APP_WILLENTERBACKGROUND: GameLoop::Instance().NotifySuspend(); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Only the left button counts. A mouse event that SDL made from a touch is
                // dropped, because the touch itself is queued by the finger cases below.
                if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
                Input::Queue({e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                              ToDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), 0});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                Input::Queue({PointerPhase::Move, ToDesign(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), 0});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                           : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                                    : PointerPhase::Move;
                int ww = 1, wh = 1;
                // SDL gives finger positions as fractions of the window, so they are scaled to
                // window points first, which is what ToDesign expects.
                SDL_GetWindowSize(_window, &ww, &wh);
                // Touch ids start at 1; 0 is the mouse.
                Input::Queue({phase, ToDesign(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh)), static_cast<int>(e.tfinger.fingerId % 1000) + 1});
                break;
            }
            default: break;
        }
    }
}

void SdlBackend::Present()
{
    _canvas->Clear(BackgroundColor);
    // Worked out anew each frame, so a resized window needs no event of its own.
    _canvas->SetViewport(Viewport());
    _canvas->BeginFrame();
    RenderFrame(*_canvas);
    SDL_RenderPresent(_renderer);
}

std::string PreferencePath()
{
    // SDL allocates this string and the caller must release it with SDL_free, so it is copied
    // first.
    char* path = SDL_GetPrefPath("Velkgame", "CatMerge");
    if (!path) return {};
    std::string result(path);
    SDL_free(path);
    return result;
}

}  // namespace Engine::Sdl
