// The floor: the least an SDL2 game can do in a window, a frame (720x1280,
// or the size given as WxH) cleared and presented 60 times a second. The
// side-by-side script runs it
// beside the game, so the game's CPU and memory read as ratios to this on
// the same machine at the same moment. SDL_RENDER_DRIVER and
// SDL_RENDER_VSYNC apply to it as to the game.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char** argv)
{
    int width = 720, height = 1280;
    if (argc > 1 && (std::sscanf(argv[1], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0)) {
        std::fprintf(stderr, "usage: catmerge_floor [WxH]\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "floor: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "floor: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / 60.0));
    const auto start = Clock::now();
    auto deadline = start;
    long frames = 0;
    for (bool quit = false; !quit; ++frames) {
        for (SDL_Event e; SDL_PollEvent(&e);) quit = quit || e.type == SDL_QUIT;
        SDL_SetRenderDrawColor(renderer, 40, 30, 28, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        // Vsync may not hold (software renderers): the deadline does.
        deadline = std::max(deadline + interval, Clock::now() - interval);
        std::this_thread::sleep_until(deadline);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("[floor] %ld frames in %f s, %ld presented\n", frames, seconds, frames);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
