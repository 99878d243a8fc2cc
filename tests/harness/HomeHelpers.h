// Helpers for the home screen and red-packet tests: boot the real game with
// the home and red-packet classes known to the template loader, lay stored
// records down before a boot, put a widget made from template text on the
// home layer, and find where a label's link is on the screen.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Clock.h"
#include "Vector.h"
#include "harness/GameHarness.h"
#include "ui/UIManager.h"

namespace Engine::UI {
class Text;
}

namespace Harness {

// Boots with the home screen's classes registered and steps until the home
// screen is open over the board.
void BootToHome(GameHarness& game);

// Writes a record of the default user where the game will read it.
void WriteRecord(const GameHarness& game, std::string_view key, const nlohmann::json& record);

// Instantiates a template (JSON text) as the last child of the home layer.
Engine::GameObject* Spawn(std::string_view templateJson);

// Steps until the screen of `code` shows; its component, or null.
template <class T>
T* WaitForScreen(GameHarness& game, Velkgame::Core::UINameCode code, int maxFrames = 120)
{
    game.StepUntil([code] { return Velkgame::Core::UIManager::IsUIOpen(code); }, maxFrames);
    return Velkgame::Core::UIManager::GetUI<T>(code);
}

// Steps the game for `seconds` of game time.
void StepSeconds(GameHarness& game, double seconds);

// The screen centre of the first box of a label's link, if it has one.
std::optional<Engine::Vec2> LinkCentre(const Engine::UI::Text& label, std::string_view linkId);

// A data directory that outlives the games played on it (a harness removes
// only the directory it made itself), removed with this object.
class KeptDataDir {
public:
    KeptDataDir();
    ~KeptDataDir();
    KeptDataDir(const KeptDataDir&) = delete;
    KeptDataDir& operator=(const KeptDataDir&) = delete;
    // Options for a game on this directory starting at `startTicks`.
    GameHarness::Options At(Engine::Ticks startTicks) const;

private:
    std::filesystem::path _path;
};

// Local midnight `days` days from the harness's start day.
Engine::Ticks MidnightOfDay(int days);

}  // namespace Harness
