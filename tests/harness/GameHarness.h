// Boots the real game from the real resources folder with a temporary data
// directory, a fake clock and a seeded random generator, on the null
// backend; steps frames, injects pointer input and exposes the scene and the
// captured log, so end-to-end tests see what a player would.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Backend.h"
#include "Clock.h"
#include "Log.h"
#include "Vector.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Text;
}

namespace Harness {

// The fake clock's start unless a test gives another: a weekday morning.
inline const Engine::Ticks DefaultStartTicks = Engine::ToTicks({2026, 12, 22, 10, 0, 0});

class GameHarness {
public:
    struct Options {
        std::uint64_t seed = 12345;
        Engine::Ticks startTicks = DefaultStartTicks;
        // Reuse an earlier run's data directory (a restart); empty: a fresh one.
        std::filesystem::path dataDir;
        // Global parameters replaced by key before the game reads its tables.
        std::map<std::string, std::string> globals;
        // Another resources folder (a changed copy); empty: the game's own.
        std::filesystem::path resourcesDir;
        // The screen the design space is fitted to, in pixels, and its
        // unsafe insets at the top and the bottom.
        int screenWidth = 720;
        int screenHeight = 1280;
        int safeTop = 0;
        int safeBottom = 0;
    };

    GameHarness();
    explicit GameHarness(Options options);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Starts the first scene, as the process start does.
    void Boot();
    void Step(int frames = 1);
    // Steps until the predicate holds or the frame budget is spent.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600);

    void PointerDown(Engine::Vec2 at);
    void PointerMove(Engine::Vec2 to);
    void PointerUp(Engine::Vec2 at);
    // A new player's home screen greets them with the newcomer packet; tests
    // of other things close it and the bonus screen it leads to first.
    // Answers whether it was there.
    bool DismissNewcomerPacket();
    // Down and up at one point on two consecutive frames.
    void Click(Engine::Vec2 at);

    // Screens: the names of the shown screens (registered and active), the
    // object at a path below the UI root's layers ("LoginUI/todoPanel/loginBtn",
    // searched in every layer), the first shown label whose text contains
    // `text`, and a click at the centre of a node's rectangle (false when the
    // node is missing or hidden).
    std::vector<std::string> OpenScreens() const;
    Engine::GameObject* FindNode(std::string_view path) const;
    Engine::UI::Text* FindText(std::string_view text) const;
    bool ClickNode(std::string_view path);

    Engine::FakeClock& Clock() { return *_clock; }
    const Engine::LogCapture& Log() const { return _log; }
    const std::filesystem::path& DataDir() const { return _dataDir; }
    // The stored record of the default user, or empty.
    std::optional<std::string> ReadRecord(const std::string& key, const std::string& userId = "user1") const;

private:
    Options _options;
    std::filesystem::path _dataDir;
    bool _ownsDataDir = false;
    std::shared_ptr<Engine::FakeClock> _clock;
    Engine::NullBackend _backend;
    Engine::LogCapture _log;
};

}  // namespace Harness
