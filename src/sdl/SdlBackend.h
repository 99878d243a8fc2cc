// The desktop and phone backend on SDL2: a portrait window filled by the
// design space of its proportions (each frame drawn by RenderFrame through
// an SdlCanvas), pointer input from the mouse and touches, and the app
// lifecycle (quit, going to the background). Frames are drawn by a
// FramePainter: one that would look like the one on screen is neither drawn
// nor presented, the software renderer draws only the parts that changed,
// and nothing is drawn while the window is hidden or the app is in the
// background.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Backend.h"
#include "FramePainter.h"
#include "Vector.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_WindowEvent;
struct _SDL_Haptic;

namespace Engine::Sdl {

// The game's name as the window and the desktop's messages show it: the
// name the login screen, the agreement and the privacy text use.
inline constexpr const char* GameName = "萌猫合合";

class SdlCanvas;

class SdlBackend final : public Backend {
public:
    // Opens the window (`width` x `height` points; 0: a portrait window that
    // fits the screen) and finds the font; on failure returns null and sets
    // `error`.
    static std::unique_ptr<SdlBackend> Create(std::string& error, int width = 0, int height = 0);
    ~SdlBackend() override;

    // Gives the design space the window's proportions (each frame does too,
    // so a resized window lays out again).
    void FitDesignSpace() const;

    void PollEvents() override;
    void Present() override;
    // Through SDL's haptic device (a phone's vibrator); logged where there is none.
    void Vibrate(int milliseconds) override;

    // Sleeps until an event arrives or `seconds` pass; whether one arrived.
    bool WaitForEvent(double seconds);
    // Hidden, minimised or in the background: frames are not drawn.
    bool IsHidden() const { return _hidden; }
    // The display's refresh rate in Hz; 0 when it does not say.
    double DisplayRate() const;
    int PresentedFrames() const { return _presented; }
    // The design-space parts the last presented frame drew, apart from each other.
    const std::vector<Rect>& LastDrawnAreas() const { return _painter.DrawnAreas(); }

    SDL_Renderer* Renderer() const { return _renderer; }
    // The title the window shows: the game's name in the language shown.
    std::string Title() const;
    SdlCanvas& Canvas() const { return *_canvas; }

private:
    SdlBackend(SDL_Window* window, SDL_Renderer* renderer, std::unique_ptr<SdlCanvas> canvas);
    // The design space fitted to the window's pixels, and its place there.
    Rect Viewport() const;
    Vec2 ToDesign(float windowX, float windowY) const;
    void OnWindowEvent(const SDL_WindowEvent& e);
    // The window opens before the language is known: it is named again once
    // it is and at every change.
    void NameWindow();

    SDL_Window* _window;
    SDL_Renderer* _renderer;
    std::unique_ptr<SdlCanvas> _canvas;  // destroyed before the renderer
    FramePainter _painter;
    bool _keepsPixels = false;  // the window's pixels stay between frames (software renderer)
    bool _stale = true;         // the window needs a whole frame whatever the record says
    bool _hidden = false;
    int _presented = 0;
    std::uint32_t _namedForStrings = 0;  // the string table's version the title was set for
    _SDL_Haptic* _haptic = nullptr;      // opened on the first vibration
    bool _hapticTried = false;
};

// The platform's per-user data folder for the game ("" when unavailable).
std::string PreferencePath();

}  // namespace Engine::Sdl
