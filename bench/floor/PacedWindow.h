// What the side-by-side comparison programs share: SDL started, one window
// with a vsync renderer, and frames drawn and presented 60 times a second
// until the window closes, ending with the "[NAME] N frames in T s" line
// side_by_side.sh reads. SDL_RENDER_DRIVER and SDL_RENDER_VSYNC apply as
// they do to the game.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace Floor {

class PacedWindow {
public:
    // `name` heads every line the program prints.
    PacedWindow(const char* name, int width, int height) : _name(name)
    {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            std::fprintf(stderr, "%s: cannot start SDL: %s\n", name, SDL_GetError());
            return;
        }
        _window = SDL_CreateWindow(name, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
        _renderer = _window ? SDL_CreateRenderer(_window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
        if (!_renderer) std::fprintf(stderr, "%s: cannot open a window: %s\n", name, SDL_GetError());
    }
    ~PacedWindow()
    {
        if (_renderer) SDL_DestroyRenderer(_renderer);
        if (_window) SDL_DestroyWindow(_window);
        SDL_Quit();
    }
    PacedWindow(const PacedWindow&) = delete;
    PacedWindow& operator=(const PacedWindow&) = delete;

    // Null when the window could not be opened (the reason is printed).
    SDL_Renderer* Renderer() const { return _renderer; }

    // Calls draw(seconds since the first frame) and presents, 60 times a
    // second, until the window is closed.
    template <typename Draw>
    void Run(Draw draw)
    {
        using Clock = std::chrono::steady_clock;
        const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / 60.0));
        const auto start = Clock::now();
        auto deadline = start;
        long frames = 0;
        for (bool quit = false; !quit; ++frames) {
            for (SDL_Event e; SDL_PollEvent(&e);) quit = quit || e.type == SDL_QUIT;
            draw(std::chrono::duration<double>(Clock::now() - start).count());
            SDL_RenderPresent(_renderer);
            // Vsync may not hold (software renderers): the deadline does.
            deadline = std::max(deadline + interval, Clock::now() - interval);
            std::this_thread::sleep_until(deadline);
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::printf("[%s] %ld frames in %f s, %ld presented\n", _name, frames, seconds, frames);
    }

private:
    const char* _name;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

}  // namespace Floor
