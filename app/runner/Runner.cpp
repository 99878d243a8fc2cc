#include "Runner.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <iostream>

#include "Application.h"
#include "Audio.h"
#include "DesignSpace.h"
#include "FramePacer.h"
#include "FrameScript.h"
#include "FrameTime.h"
#include "FullRateHold.h"
#include "GameLoop.h"
#include "GameScenes.h"
#include "Input.h"
#include "LoadSequence.h"
#include "Log.h"
#include "Options.h"
#include "Random.h"
#include "ResourceReader.h"
#include "Resources.h"
#include "SaveArchive.h"
#include "Scene.h"
#include "Screenshot.h"
#include "ScriptedHost.h"
#include "SdkManager.h"
#include "SdlAudio.h"
#include "SdlBackend.h"
#include "SdlLocales.h"
#include "SdlLog.h"
#include "SdlResourceReader.h"
#include "SimCompare.h"
#include "SimDeepCheck.h"
#include "SimRun.h"
#include "UserManager.h"
#include "locale/LanguageChoice.h"
#include "startup/RoutineExecuter.h"
#include "tween/TweenManager.h"
#include "ui/UIManager.h"
#include "ui/UINameCode.h"
#include "validate/TableValidator.h"

namespace {

constexpr double HeadlessFrameSeconds = 1.0 / 60.0;
constexpr const char* AssetList = "assets.txt";

// Debug lines hold what players must not find in their phone's log; only
// a developer's build writes them unasked.
#ifdef NDEBUG
constexpr bool DebugBuild = false;
#else
constexpr bool DebugBuild = true;
#endif

int Fail(const std::string& message)
{
    std::fprintf(stderr, "catmerge: %s\n", message.c_str());
    return 1;
}

// What the runner feeds into each frame besides the backend's own events.
struct FrameFeeds {
    std::optional<Engine::InputScriptPlayer> input;
    std::unique_ptr<Velkgame::Host::ScriptedHost> host;
    std::function<void()> platform;

    void BeforeStep()
    {
        const std::int64_t next = Engine::Time::frameCount + 1;
        if (platform) platform();
        if (input) input->QueueDue(next);
        if (host) host->DeliverDue(next);
    }
};

// Whether the login has finished and the home screen is up.
bool HomeIsUp()
{
    using namespace Velkgame::Core;
    using namespace Velkgame::Flow;
    const bool loaded =
        Engine::SceneManager::ActiveScene().Name() == GameScenes::Game && !UIManager::GetUI(UINameCode::LoginUI);
    return UIManager::IsUIOpen(UINameCode::HomeUI) || loaded;
}

// For reviewing a screen: waits until the home screen is up, then opens
// the screen with its default parameters.
Engine::Routine OpenWhenHomeIsUp(Velkgame::Core::UINameCode code)
{
    co_await Engine::WaitUntil(HomeIsUp);
    Velkgame::Core::UIManager::OpenUI(code);
}

// How long after the first frame a window shows the home screen.
Engine::Routine LogWhenHomeIsUp(std::chrono::steady_clock::time_point start)
{
    co_await Engine::WaitUntil(HomeIsUp);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Engine::Log::Write(Engine::LogLevel::Debug, "[catmerge] home screen up at frame " +
                                                    std::to_string(Engine::Time::frameCount) + ", " +
                                                    std::to_string(seconds) + " s after the first");
}

void RunHeadless(int frames, FrameFeeds& feeds)
{
    Engine::NullBackend backend;
    auto& loop = Engine::GameLoop::Instance();
    loop.SetBackend(&backend);
    for (int i = 0; (frames < 0 || i < frames) && !loop.IsQuitRequested(); ++i) {
        feeds.BeforeStep();
        loop.Step(HeadlessFrameSeconds);
    }
    loop.SetBackend(nullptr);
}

// Whether the player is at it: input this frame, or a finger or button held
// (a drag). The home screen's own motion (breathing cats, fish flying to
// the bar, blinking buttons) looks the same at the idle rate.
bool FrameWasBusy()
{
    return !Engine::Input::FrameEvents().empty() || Engine::Input::GetMouseButton() || Engine::Input::TouchCount() > 0;
}

// Sleeps until the pacer's next frame: never sooner than one display
// interval, and past that (at the idle rate, or in the background) only
// until an event wakes the loop.
void WaitForNextFrame(Engine::Sdl::SdlBackend& backend, const Engine::FramePacer& pacer, double sinceStart,
                      std::chrono::steady_clock::time_point start)
{
    constexpr double BackgroundSeconds = 0.25;
    const auto at = [start](double t) {
        return start +
               std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(t));
    };
    std::this_thread::sleep_until(at(pacer.Earliest()));
    const double deadline = backend.IsHidden() ? sinceStart + BackgroundSeconds : pacer.Deadline();
    const double left = deadline - std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (left > 0 && !backend.WaitForEvent(left)) std::this_thread::sleep_until(at(deadline));
}

void RunWindowed(Engine::Sdl::SdlBackend& backend, int frames, FrameFeeds& feeds)
{
    auto& loop = Engine::GameLoop::Instance();
    loop.SetBackend(&backend);
    Engine::FramePacer pacer(backend.DisplayRate());
    const auto start = std::chrono::steady_clock::now();
    Velkgame::Core::RoutineExecuter::Start(LogWhenHomeIsUp(start));
    double last = 0;
    bool busy = true, animating = false;
    int stepped = 0;
    for (; (frames < 0 || stepped < frames) && !loop.IsQuitRequested(); ++stepped) {
        const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        pacer.BeginFrame(now, busy, animating);
        // A process stopped and continued (or a machine asleep) was away:
        // the time counts as a stay in the background.
        constexpr double AwaySeconds = 5;
        if (stepped > 0 && now - last > AwaySeconds) {
            loop.EnterBackground();
            loop.EnterForeground();
        }
        // A shorter stall (a dragged window, a debugger) counts as one slow frame.
        const double dt = stepped == 0 ? 1 / 60.0 : std::min(now - last, 0.25);
        last = now;
        feeds.BeforeStep();
        loop.Step(dt);
        busy = FrameWasBusy();
        animating = Engine::TweenManager::Instance().FullRateRunning() || Engine::FullRateHold::AnyHeld();
        // The login's loading steps one frame after another without waiting
        // for the display: the home screen shows as soon as its work is done.
        // The first frame (the login screen) is not waited after either: the
        // loading starts in the next one when nothing waits on the host.
        if (stepped > 0 && !Velkgame::Flow::LoadSequence::IsLoading()) WaitForNextFrame(backend, pacer, now, start);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Engine::Log::Write(Engine::LogLevel::Debug, "[catmerge] " + std::to_string(stepped) + " frames in " +
                                                    std::to_string(seconds) + " s, " +
                                                    std::to_string(backend.PresentedFrames()) + " presented");
    loop.SetBackend(nullptr);
}

// SDL falls back to its offscreen driver when there is no display; unless
// that driver was asked for, a window there would be invisible.
bool HasDisplay(std::string& error)
{
    if (SDL_getenv("SDL_VIDEODRIVER")) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window (") + SDL_GetError() + "); without a display run with --headless";
        return false;
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (driver == "offscreen" || driver == "dummy") {
        error = "no display found; run with --headless (and --screenshot FILE to see the screen)";
        return false;
    }
    return true;
}

// Reads and parses a script file named on the command line; an error is a
// usage error that names the file and the line.
template <typename Parse>
auto LoadScript(const std::string& file, Parse parse, std::string& error)
{
    const std::optional<std::string> text = Engine::ReadFile(file);
    decltype(parse(std::string_view{})) result;
    if (!text) {
        error = "cannot read " + file;
        return result;
    }
    result = parse(*text);
    if (!result.error.empty()) error = file + ": " + result.error;
    return result;
}

// An assets root as an APK holds it: "assets.txt" lists every file, and
// each must be there. The first one missing is named; nothing is written.
bool CheckListedAssets(std::string& error)
{
    const std::optional<std::string> list = Engine::Resources::Read(AssetList);
    if (!list) {
        error = std::string("the game's assets have no ") + AssetList + "; the package is damaged";
        return false;
    }
    std::istringstream lines(*list);
    for (std::string name; std::getline(lines, name);) {
        if (name.empty() || Engine::Resources::Reader().Exists(name)) continue;
        error = "the game's assets lack " + name + ", which the game needs; the package is damaged";
        return false;
    }
    return true;
}

}  // namespace

int App::Run(const std::vector<std::string>& args, const Platform& platform)
{
    const App::ParseResult parsed = App::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "catmerge: %s\n%s", parsed.error.c_str(), App::Usage().c_str());
        return 2;
    }
    const App::Options& options = parsed.options;
    if (options.help) {
        std::fputs(App::Usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs("catmerge " CATMERGE_VERSION "\n", stdout);
        return 0;
    }
    const std::string resources = options.resourcesDir.empty() ? platform.resources : options.resourcesDir;

    if (!options.checkTables.empty() && options.deep) {
        Engine::Resources::SetRoot(resources);
        return Velkgame::Sim::RunDeepTableCheck(options.checkTables, std::cout);
    }
    if (!options.checkTables.empty()) {
        // The string files, whose English the check holds against the tables.
        Engine::Resources::SetRoot(resources);
        return Velkgame::Tables::RunTableCheck(options.checkTables, std::cout);
    }
    if (!options.simulate.empty()) {
        Engine::Resources::SetRoot(resources);
        return Velkgame::Sim::RunSimulation(options.simulate, options.outDir, options.shard, std::cout, std::cerr);
    }
    if (!options.merge.empty()) {
        const std::vector<std::filesystem::path> shards(options.merge.begin(), options.merge.end());
        return Velkgame::Sim::RunMerge(shards, options.outDir, std::cout, std::cerr);
    }
    if (!options.compare.empty()) {
        return Velkgame::Sim::RunCompare(options.compare[0], options.compare[1], options.outDir, std::cout, std::cerr);
    }

    FrameFeeds feeds;
    feeds.platform = platform.beforeFrame;
    if (!options.inputScript.empty()) {
        std::string error;
        auto script = LoadScript(options.inputScript, Engine::ParseInputScript, error);
        if (!error.empty()) {
            std::fprintf(stderr, "catmerge: %s\n%s", error.c_str(), App::Usage().c_str());
            return 2;
        }
        feeds.input.emplace(std::move(script.events));
    }

    if (!options.hostMessages.empty()) {
        const std::optional<std::string> text = Engine::ReadFile(options.hostMessages);
        std::string error = text ? "" : "cannot read " + options.hostMessages;
        if (text) feeds.host = Velkgame::Host::ScriptedHost::Load(*text, error);
        if (!feeds.host) {
            std::fprintf(stderr, "catmerge: %s: %s\n%s", options.hostMessages.c_str(), error.c_str(),
                         App::Usage().c_str());
            return 2;
        }
    }
    std::optional<Velkgame::Core::UINameCode> openScreen;
    if (!options.openScreen.empty()) {
        openScreen = Velkgame::Core::UINameCodeFromName(options.openScreen);
        if (!openScreen || *openScreen == Velkgame::Core::UINameCode::None) {
            std::fprintf(stderr, "catmerge: --open: no screen named '%s'\n%s", options.openScreen.c_str(),
                         App::Usage().c_str());
            return 2;
        }
    }

    std::error_code ec;
    if (!resources.empty() && !std::filesystem::is_directory(resources, ec)) {
        return Fail("no resources folder at " + resources);
    }
    // Through SDL's file abstraction, as the phone reads its APK's assets.
    Engine::Resources::SetReader(std::make_shared<Engine::Sdl::SdlResourceReader>(resources));
    if (std::string error; platform.listedAssets && options.resourcesDir.empty() && !CheckListedAssets(error)) {
        return Fail(error);
    }

    if (SDL_Init(0) != 0) return Fail(std::string("cannot start SDL: ") + SDL_GetError());
    Engine::Sdl::InstallLogSink(DebugBuild || options.verbose);
    Velkgame::Core::LanguageChoice::SetSystemLocales(Engine::Sdl::PreferredLocales());
    Velkgame::Core::LanguageChoice::SetForced(options.language, options.largeText);

    if (!options.dataDir.empty()) {
        Engine::Application::persistentDataPath = options.dataDir;
    } else {
        const std::string pref = Engine::Sdl::PreferencePath();
        if (pref.empty()) return Fail("cannot find a per-user data folder; pass --data-dir DIR");
        Engine::Application::persistentDataPath = pref;
    }
    if (options.seed) Engine::Random::Seed(*options.seed);
    // The records of the current user (local mode: the default user).
    if (!options.exportSave.empty() || !options.importSave.empty()) {
        const std::string user = Velkgame::Host::UserManager::UserID();
        const int code = options.exportSave.empty()
                             ? Velkgame::Flow::SaveArchive::Import(user, options.importSave, std::cout, std::cerr)
                             : Velkgame::Flow::SaveArchive::Export(user, options.exportSave, std::cout, std::cerr);
        SDL_Quit();
        return code;
    }

    std::unique_ptr<Engine::Sdl::SdlBackend> window;
    if (!options.headless) {
        std::string error;
        const App::ScreenSize size = options.size.value_or(App::ScreenSize{});
        if (HasDisplay(error)) window = Engine::Sdl::SdlBackend::Create(error, size.width, size.height);
        if (!window) {
            SDL_Quit();
            return Fail(error);
        }
    }

    // The design space is the screen's before the first scene is laid out:
    // the window's, or the size a headless run draws its screenshot at.
    if (options.safeArea) Engine::DesignSpace::SetSafeAreaPixels(options.safeArea->first, options.safeArea->second);
    if (window) {
        window->FitDesignSpace();
    } else {
        const App::ScreenSize size = options.size.value_or(App::DefaultSize);
        Engine::DesignSpace::FitScreen(size.width, size.height);
    }

    // Headless runs are for tests, reviews and the simulator: silent. A window
    // without a sound device runs silently too, after one warning.
    if (window) Engine::Sdl::InstallAudio();

    Velkgame::Flow::GameScenes::Register();
    if (platform.attachHost) platform.attachHost();
    if (feeds.host) {
        // In front of the host the wiring attached (local mode: the local
        // host), which still answers every call the script's host logs.
        feeds.host->SetNext(Velkgame::Host::SdkManager::Host());
        Velkgame::Host::SdkManager::SetHost(feeds.host.get());
    }
    Velkgame::Flow::GameScenes::LoadFirstScene();
    if (openScreen) Velkgame::Core::RoutineExecuter::Start(OpenWhenHomeIsUp(*openScreen));
    if (window) RunWindowed(*window, options.frames, feeds);
    else
        RunHeadless(options.frames, feeds);

    auto& loop = Engine::GameLoop::Instance();
    std::string screenshotError;
    if (!options.screenshot.empty()) {
        const App::ScreenSize size = options.size.value_or(App::DefaultSize);
        screenshotError = Engine::Sdl::RenderScreenshot(options.screenshot, size.width, size.height);
    }

    // What must not be lost is written before the process ends.
    loop.NotifySuspend();
    const std::string failure = loop.Failure();
    if (!failure.empty()) {
        std::fprintf(stderr, "catmerge: the game cannot go on:\n%s\n", failure.c_str());
        if (window) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Engine::Sdl::GameName, failure.c_str(), nullptr);
    }
    loop.Reset();
    Velkgame::Host::SdkManager::SetHost(nullptr);
    Engine::AudioDevice::Install(nullptr);
    window.reset();
    SDL_Quit();
    if (!screenshotError.empty()) std::fprintf(stderr, "catmerge: no screenshot: %s\n", screenshotError.c_str());
    return failure.empty() && screenshotError.empty() ? 0 : 1;
}
