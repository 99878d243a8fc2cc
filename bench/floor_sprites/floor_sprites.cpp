// The lean competitor of the side-by-side measurements: what a plain
// SDL2 merge game would do, with no care for what changed. A background and
// 39 sprites (the game's own cat pictures) drawn whole and scaled every
// frame, presented 60 times a second in a 540x960 window.
//
//   catmerge_floor_sprites RESOURCES_DIR
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "PacedWindow.h"

namespace {

constexpr int Width = 540, Height = 960, Sprites = 39;

SDL_Texture* Load(SDL_Renderer* renderer, const std::string& file)
{
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) {
        std::fprintf(stderr, "floor_sprites: cannot read %s: %s\n", file.c_str(), IMG_GetError());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return texture;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: catmerge_floor_sprites RESOURCES_DIR\n");
        return 2;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Floor::PacedWindow window("floor_sprites", Width, Height);
    SDL_Renderer* renderer = window.Renderer();
    if (!renderer) return 1;
    const std::string resources = argv[1];
    SDL_Texture* background = Load(renderer, resources + "/Board/room_floor.svg");
    std::vector<SDL_Texture*> cats;
    for (int level = 1; level <= 12; ++level) {
        char name[64];
        std::snprintf(name, sizeof name, "/atlas/cat/body_cat%02d.svg", level);
        if (SDL_Texture* cat = Load(renderer, resources + name)) cats.push_back(cat);
    }
    if (background && !cats.empty()) {
        window.Run([&](double t) {
            SDL_RenderCopy(renderer, background, nullptr, nullptr);
            // Each sprite breathes: a scale that changes every frame, so the
            // renderer resamples it, as a moving board would.
            for (int i = 0; i < Sprites; ++i) {
                const double scale = 1 + 0.04 * std::sin(t * 3 + i);
                const auto size = static_cast<float>(72 * scale);
                const SDL_FRect to{static_cast<float>(40 + (i % 6) * 80), static_cast<float>(200 + (i / 6) * 100), size,
                                   size};
                SDL_RenderCopyF(renderer, cats[static_cast<std::size_t>(i) % cats.size()], nullptr, &to);
            }
        });
    }
    for (SDL_Texture* cat : cats) SDL_DestroyTexture(cat);
    if (background) SDL_DestroyTexture(background);
    return background && !cats.empty() ? 0 : 1;
}
