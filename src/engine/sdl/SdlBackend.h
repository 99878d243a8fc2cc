// The desktop and phone backend on SDL2: a portrait window letterboxed to
// the 720x1280 design resolution, pointer input from the mouse and touches,
// and the app lifecycle (quit, going to the background).
#pragma once

#include <memory>
#include <string>

#include "engine/Backend.h"
#include "engine/Vector.h"

struct SDL_Window;
struct SDL_Renderer;

namespace Engine::Sdl {

inline constexpr int DesignWidth = 720;
inline constexpr int DesignHeight = 1280;

class SdlBackend final : public Backend {
public:
    // Opens the window; on failure returns null and sets `error`.
    static std::unique_ptr<SdlBackend> Create(std::string& error);
    ~SdlBackend() override;

    void PollEvents() override;
    void Present() override;

    SDL_Renderer* Renderer() const { return _renderer; }

private:
    SdlBackend(SDL_Window* window, SDL_Renderer* renderer) : _window(window), _renderer(renderer) {}
    // The design-space rectangle's place in the window.
    Rect Viewport() const;
    Vec2 ToDesign(float windowX, float windowY) const;

    SDL_Window* _window;
    SDL_Renderer* _renderer;
};

// The platform's per-user data folder for the game ("" when unavailable).
std::string PreferencePath();

}  // namespace Engine::Sdl
