// Routes the engine's log through SDL's log (logcat on Android, stderr on
// the desktop). Debug lines carry what a developer traces (host messages,
// ids, amounts); a build players get writes from the info level up.
#pragma once

namespace Engine::Sdl {

// `debugLines`: debug lines too (debug builds, or asked for with --verbose).
void InstallLogSink(bool debugLines);

}  // namespace Engine::Sdl
