// The game's one runner, shared by the desktop `main` and Android's
// `SDL_main`: parses the command line, chooses the backend (a window, or
// none for --headless), boots the first scene and drives the frame loop.
// What differs between the two is the Platform they hand in.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace App {

struct Platform {
    // The resources when --resources is not given: a folder, or "" for the
    // reader's own root (an APK's assets, or the folder the game runs in).
    std::string resources;
    // Whether `resources` is an assets root listed by "assets.txt", whose
    // every file must be there before the game starts.
    bool listedAssets = false;
    // Called once the scenes are registered, before the first one loads
    // (Android: attach the JNI host when the activity has one).
    std::function<void()> attachHost;
    // Called before each frame (Android: deliver the JNI host's messages).
    std::function<void()> beforeFrame;
};

// Runs the game; the result is the process's exit code.
int Run(const std::vector<std::string>& args, const Platform& platform);

}  // namespace App
