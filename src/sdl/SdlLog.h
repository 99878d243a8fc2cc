// Routes the engine's log through SDL's log (logcat on Android, stderr on
// the desktop), with debug lines enabled.
#pragma once

namespace Engine::Sdl {

void InstallLogSink();

}  // namespace Engine::Sdl
