// The floor: the least an SDL2 game can do in a window, a frame (720x1280,
// or the size given as WxH) cleared and presented 60 times a second. The
// side-by-side script runs it beside the game, so the game's CPU and memory
// read as ratios to this on the same machine at the same moment.
#include <cstdio>

#include "PacedWindow.h"

int main(int argc, char** argv)
{
    int width = 720, height = 1280;
    if (argc > 1 && (std::sscanf(argv[1], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0)) {
        std::fprintf(stderr, "usage: catmerge_floor [WxH]\n");
        return 2;
    }
    Floor::PacedWindow window("floor", width, height);
    SDL_Renderer* renderer = window.Renderer();
    if (!renderer) return 1;
    window.Run([renderer](double) {
        SDL_SetRenderDrawColor(renderer, 40, 30, 28, 255);
        SDL_RenderClear(renderer);
    });
    return 0;
}
