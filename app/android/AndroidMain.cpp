// catmerge on Android: SDL's activity calls SDL_main on its game thread.
// The resources are the APK's assets (SDL reads a relative name from them),
// the saves go to the app's private folder (SDL's pref path there), the
// font is the shipped one. The activity passes --jni-host when a host
// application stands behind HostBridge; otherwise the game runs in local
// mode, as on the desktop.
#include <SDL.h>
#include <SDL_main.h>

#include <algorithm>
#include <string>
#include <vector>

#include "JniHost.h"
#include "Runner.h"

extern "C" int SDL_main(int argc, char* argv[])
{
    std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
    App::Platform platform;
    platform.listedAssets = true;
    const auto jniHost = std::find(args.begin(), args.end(), "--jni-host");
    if (jniHost != args.end()) {
        args.erase(jniHost);
        auto& host = Velkgame::Host::JniHost::Instance();
        platform.attachHost = [&host] { host.Attach(); };
        platform.beforeFrame = [&host] { host.Inbound().DeliverQueued(); };
    }
    return App::Run(args, platform);
}
