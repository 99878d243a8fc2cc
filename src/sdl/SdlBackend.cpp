#include "SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "Application.h"
#include "DesignSpace.h"
#include "GameLoop.h"
#include "Input.h"
#include "Log.h"
#include "RendererChoice.h"
#include "SdlCanvas.h"
#include "Strings.h"

namespace Engine::Sdl {

namespace {

void LogRenderer(LogLevel level, const std::string& line) { Log::Write(level, "[SdlBackend] " + line); }

int SoftwareDriverIndex()
{
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string_view(info.name) == "software") return i;
    }
    return -1;
}

// GL_RENDERER of the renderer's context; "" for renderers that are not GL.
std::string GlRendererName(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) return {};
    constexpr unsigned GlRenderer = 0x1F01;  // GL_RENDERER, without pulling in the GL headers
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

SDL_Window* OpenWindow(int width, int height, std::string& error)
{
    if (width <= 0 || height <= 0) {
        // Fit a portrait window on a 1080p screen with room for the task bar.
        height = 960;
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0) height = std::min(height, mode.h * 85 / 100);
        // Exactly 9:16, so the design space is the base one.
        const int unit = height / 16;
        width = unit * 9;
        height = unit * 16;
    }
    // No SDL_WINDOW_OPENGL: a GL renderer adds it; the software one must not load GL.
    SDL_Window* window = SDL_CreateWindow(GameName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) error = std::string("cannot create the window: ") + SDL_GetError();
    return window;
}

SDL_Renderer* SoftwareRenderer(SDL_Window* window)
{
    // SDL would put the window's surface on a GL texture by default, which
    // loads GL after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, SoftwareDriverIndex(), SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
}

// The window and its renderer, as RendererChoice.h decides; on a GL
// renderer that turns out to rasterise in software, the window is made
// again without GL.
std::pair<SDL_Window*, SDL_Renderer*> OpenWindowAndRenderer(int width, int height, std::string& error)
{
    const RendererChoice choice = ChooseRenderer(GatherRendererFacts());
    SDL_Window* window = OpenWindow(width, height, error);
    if (!window) return {};
    SDL_Renderer* renderer = nullptr;
    if (!choice.software) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        const std::string gl = renderer ? GlRendererName(renderer) : "";
        if (!renderer) {
            LogRenderer(LogLevel::Warning,
                        std::string("no accelerated renderer (") + SDL_GetError() + "), drawing in software");
        } else if (IsSoftwareGl(gl) && GatherRendererFacts().requestedDriver.empty()) {
            LogRenderer(LogLevel::Debug,
                        "OpenGL is a software rasteriser (" + gl + "): drawing with SDL's software renderer");
            SDL_DestroyRenderer(renderer);
            SDL_DestroyWindow(window);
            renderer = nullptr;
            window = OpenWindow(width, height, error);
            if (!window) return {};
        } else {
            SDL_RendererInfo info;
            SDL_GetRendererInfo(renderer, &info);
            LogRenderer(LogLevel::Debug, std::string("renderer: ") + info.name + (gl.empty() ? "" : " (" + gl + ")") +
                                             ", " + choice.reason);
        }
    } else {
        LogRenderer(LogLevel::Debug, "renderer: software, " + choice.reason);
    }
    if (!renderer) renderer = SoftwareRenderer(window);
    if (!renderer) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return {};
    }
    return {window, renderer};
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(std::string& error, int width, int height)
{
    // Touches arrive as touches; the mouse as the mouse. No synthesised twins.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Android's Back key comes to the game, which closes its popups with it,
    // instead of finishing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open a window (") + SDL_GetError() +
                "); on a machine without a display run with --headless";
        return nullptr;
    }
    const auto [window, renderer] = OpenWindowAndRenderer(width, height, error);
    if (!window) {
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
    : _window(window), _renderer(renderer), _canvas(std::move(canvas)), _painter(*_canvas)
{
    SDL_RendererInfo info;
    _keepsPixels = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlBackend::~SdlBackend()
{
    if (_haptic) SDL_HapticClose(_haptic);
    if (_hapticTried) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    _canvas.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Rect SdlBackend::Viewport() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return DesignSpace::Viewport(w, h);
}

void SdlBackend::FitDesignSpace() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    DesignSpace::FitScreen(w, h);
}

Vec2 SdlBackend::ToDesign(float windowX, float windowY) const
{
    // Mouse coordinates are in window points; the viewport is in pixels.
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(_window, &ww, &wh);
    SDL_GetRendererOutputSize(_renderer, &pw, &ph);
    const float px = windowX * static_cast<float>(pw) / static_cast<float>(ww);
    const float py = windowY * static_cast<float>(ph) / static_cast<float>(wh);
    const Rect v = Viewport();
    const Vec2 design = DesignSpace::Size();
    return {(px - v.x) * design.x / v.w, (py - v.y) * design.y / v.h};
}

void SdlBackend::PollEvents()
{
    if (Application::sleepTimeout == SleepTimeout::NeverSleep) SDL_DisableScreenSaver();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: GameLoop::Instance().RequestQuit(); break;
        case SDL_APP_WILLENTERBACKGROUND: GameLoop::Instance().EnterBackground(); break;
        case SDL_APP_DIDENTERBACKGROUND: _hidden = true; break;
        case SDL_APP_DIDENTERFOREGROUND:
            _hidden = false;
            _stale = true;
            GameLoop::Instance().EnterForeground();
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_AC_BACK || e.key.keysym.sym == SDLK_ESCAPE)) {
                Input::QueueKey(Key::Back);
            }
            break;
        case SDL_APP_TERMINATING:
            // The system ends the process: this is the last chance to save.
            GameLoop::Instance().NotifySuspend();
            GameLoop::Instance().RequestQuit();
            break;
        case SDL_APP_LOWMEMORY:
            _canvas->DropCaches();
            _stale = true;
            GameLoop::Instance().Notify(GameLoop::Lifecycle::LowMemory);
            break;
        case SDL_WINDOWEVENT: OnWindowEvent(e.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
            Input::Queue({e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                          ToDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), 0});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::Queue(
                {PointerPhase::Move, ToDesign(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), 0});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                       : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                                : PointerPhase::Move;
            int ww = 1, wh = 1;
            SDL_GetWindowSize(_window, &ww, &wh);
            // Touch ids start at 1; 0 is the mouse.
            Input::Queue({phase, ToDesign(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh)),
                          static_cast<int>(e.tfinger.fingerId % 1000) + 1});
            break;
        }
        default: break;
        }
    }
}

void SdlBackend::OnWindowEvent(const SDL_WindowEvent& e)
{
    switch (e.event) {
    // A minimised window is the desktop's background: the game stops and
    // the time away counts as offline time.
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
        _hidden = true;
        GameLoop::Instance().EnterBackground();
        break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
        _hidden = false;
        _stale = true;
        GameLoop::Instance().EnterForeground();
        break;
    // The window's pixels were lost or its size changed: draw again. A new
    // size gives the design space its proportions now, before this frame's
    // updates lay the board and the screens out for it.
    case SDL_WINDOWEVENT_EXPOSED: _stale = true; break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        _stale = true;
        FitDesignSpace();
        break;
    default: break;
    }
}

void SdlBackend::Vibrate(int milliseconds)
{
    if (!_hapticTried) {
        _hapticTried = true;
        // On Android SDL offers the vibrator as haptic device 0; a desktop
        // usually has none.
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) _haptic = SDL_HapticOpen(0);
        if (_haptic && SDL_HapticRumbleInit(_haptic) != 0) {
            SDL_HapticClose(_haptic);
            _haptic = nullptr;
        }
    }
    constexpr float Strength = 0.75f;
    if (_haptic && SDL_HapticRumblePlay(_haptic, Strength, static_cast<Uint32>(milliseconds)) == 0) return;
    Log::Write(LogLevel::Debug, "[SdlBackend] vibrate " + std::to_string(milliseconds) + " ms: no vibrator");
}

bool SdlBackend::WaitForEvent(double seconds)
{
    const int ms = static_cast<int>(seconds * 1000);
    return ms > 0 && SDL_WaitEventTimeout(nullptr, ms) == 1;
}

double SdlBackend::DisplayRate() const
{
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(_window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

void SdlBackend::NameWindow()
{
    if (_namedForStrings == Strings::Version()) return;
    _namedForStrings = Strings::Version();
    const std::string& name = Strings::Get("game.name");
    // A string file without the name reads the key back: keep the built-in one.
    SDL_SetWindowTitle(_window, name == "game.name" ? GameName : name.c_str());
}

std::string SdlBackend::Title() const { return SDL_GetWindowTitle(_window); }

void SdlBackend::Present()
{
    NameWindow();
    if (_hidden) return;
    // A resized window gets the design space of its new proportions, before
    // anything is laid out for the frame.
    FitDesignSpace();
    // The software renderer draws into the window's own pixels, which keep
    // the last frame: only what changed is drawn again. Other renderers
    // present a back buffer whose pixels are gone, so they draw it all.
    if (!_painter.Paint(Viewport(), _stale || !_keepsPixels)) return;
    _stale = false;
    ++_presented;
    SDL_RenderPresent(_renderer);
}

std::string PreferencePath()
{
    char* path = SDL_GetPrefPath("Velkgame", "CatMerge");
    if (!path) return {};
    std::string result(path);
    SDL_free(path);
    return result;
}

}  // namespace Engine::Sdl
