// catmerge on the desktop: the runner with the resources found next to the
// binary, so the game runs from its build folder and once installed alike.
#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Runner.h"

namespace {

// The build folder holds a link "resources" beside app/; an installed game
// keeps them in share/catmerge beside bin/. When neither is there, the
// installed place, so the runner's message names where they were expected.
std::string FindResources()
{
    char* base = SDL_GetBasePath();
    if (!base) return "resources";
    const std::filesystem::path binary(base);
    SDL_free(base);
    for (const char* relative : {"../resources", "../share/catmerge/resources"}) {
        std::error_code ec;
        const std::filesystem::path candidate = (binary / relative).lexically_normal();
        if (std::filesystem::is_directory(candidate, ec)) return candidate.string();
    }
    return (binary / "../share/catmerge/resources").lexically_normal().string();
}

}  // namespace

int main(int argc, char** argv)
{
    App::Platform platform;
    platform.resources = FindResources();
    return App::Run(std::vector<std::string>(argv + 1, argv + argc), platform);
}
