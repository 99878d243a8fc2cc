// Helpers for the cat panel tests: boot the real game to the board scene
// with the cat screen classes known to the template loader, open a screen
// and wait until it shows, find a screen's nodes, and read the counters and
// balances the panels change.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "TaskEnums.h"
#include "harness/GameHarness.h"
#include "ui/UIManager.h"

namespace Harness {

// The names of the sounds played since it was made (it replaces the audio
// device for the rest of the test).
class HeardSounds {
public:
    HeardSounds();
    const std::vector<std::string>& Names() const;
    bool Heard(std::string_view name) const;

private:
    class Device;
    Device* _device;
};

// Boots to the scene "game" and registers the cat panels' classes.
void BootToBoard(GameHarness& game);

// Runs `open` and steps until the screen of `code` is shown; its component,
// or null when it never opened.
template <class T>
T* OpenPanel(GameHarness& game, Velkgame::Core::UINameCode code, const std::function<void()>& open)
{
    open();
    game.StepUntil([code] { return Velkgame::Core::UIManager::IsUIOpen(code); }, 120);
    return Velkgame::Core::UIManager::GetUI<T>(code);
}

// Steps a frame so that screens destroyed during the last one are gone.
bool IsGoneAfterFrame(GameHarness& game, Velkgame::Core::UINameCode code);

// The counter of the first task of a condition (daily and achievement
// tasks alike), -1 when the tables have no such task.
int TaskCounter(Velkgame::Economy::TaskCondTypeEnum condType);

float RedPoints();
double Fish();

// Fills the board with cats of `catId` until it is full.
void FillBoard(int catId);

// A label's text below a screen node ("SellCatUI/panel/nameTMP"), or
// "<missing>" when the node or its label is not there.
std::string LabelText(const GameHarness& game, std::string_view path);
// Whether the node at the path exists and is shown.
bool IsShown(const GameHarness& game, std::string_view path);

}  // namespace Harness
