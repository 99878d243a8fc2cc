/*
 * Sets SDL's threshold for application messages, then installs a sink that hands the engine's log
 * lines to SDL.
 */
#include "SdlLog.h"

#include <SDL.h>

#include <string>

#include "Log.h"

namespace Engine::Sdl {

void InstallLogSink(bool debugLines)
{
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, debugLines ? SDL_LOG_PRIORITY_DEBUG : SDL_LOG_PRIORITY_INFO);
    // The flag is captured by value because the sink outlives this call.
    Log::SetSink([debugLines](LogLevel level, std::string_view line) {
        if (level == LogLevel::Debug && !debugLines) return;
        const SDL_LogPriority priority = level == LogLevel::Error     ? SDL_LOG_PRIORITY_ERROR
                                         : level == LogLevel::Warning ? SDL_LOG_PRIORITY_WARN
                                                                      : SDL_LOG_PRIORITY_DEBUG;
        // A string_view need not end in a null, which %s relies on, hence the copy.
        const std::string text(line);
        SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priority, "%s", text.c_str());
    });
}

}  // namespace Engine::Sdl
