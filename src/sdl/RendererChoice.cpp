/*
 * Decides whether to draw with the software renderer. GatherRendererFacts reads the environment,
 * ChooseRenderer turns those facts into a choice with its reason without touching the system, and
 * IsSoftwareGl judges a GL renderer by its name.
 */
#include "RendererChoice.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

namespace Engine::Sdl {

RendererFacts GatherRendererFacts()
{
    RendererFacts facts;
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) facts.requestedDriver = driver;
    const char* forced = SDL_getenv("LIBGL_ALWAYS_SOFTWARE");
    // Unset, empty and "0" count as not forced; "1" counts as forced.
    facts.forcedSoftwareGl = forced && *forced && std::string_view(forced) != "0";
#if defined(__linux__) && !defined(__ANDROID__)
    // Phones always have a GPU (and hide /dev/dri); on a Linux desktop a
    // missing render node means no GPU driver is loaded.
    facts.hasGpuNode = false;
    std::error_code ec;
    // The error code keeps a missing directory from throwing: the loop is then skipped and
    // hasGpuNode stays false.
    for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().starts_with("renderD")) facts.hasGpuNode = true;
    }
#endif
    return facts;
}

// The first match wins, so a requested driver overrides both the forced software GL and a missing
// GPU.
RendererChoice ChooseRenderer(const RendererFacts& facts)
{
    if (!facts.requestedDriver.empty()) {
        return {facts.requestedDriver == "software", "SDL_RENDER_DRIVER asks for \"" + facts.requestedDriver + "\""};
    }
    if (facts.forcedSoftwareGl) return {true, "LIBGL_ALWAYS_SOFTWARE makes OpenGL a software rasteriser"};
    if (!facts.hasGpuNode) return {true, "no GPU found (no render node)"};
    return {false, "a GPU is present"};
}

bool IsSoftwareGl(std::string_view glRenderer)
{
    // Lower-cased to match the names below: "GDI Generic" is found as "gdi generic".
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::array<std::string_view, 6> names{"llvmpipe", "softpipe",     "software",
                                                    "swrast",   "basic render", "gdi generic"};
    return std::any_of(names.begin(), names.end(),
                       [&](std::string_view n) { return lower.find(n) != std::string::npos; });
}

}  // namespace Engine::Sdl
