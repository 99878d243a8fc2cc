// What the board scene needs of the screens above it: the panels a drop, a
// click or a merge opens, the tip of a full board, the fish rain into the
// fish bar and the cattery's icon flights with the money bar they fly to.
// The composition root installs it (Core::Seam<BoardScreens>). Positions
// are design pixels of the screen.
#pragma once

#include <optional>
#include <string>

#include "Callback.h"
#include "FlyingIconType.h"
#include "Vector.h"

namespace Velkgame::Board {

class BoardScreens {
public:
    virtual ~BoardScreens() = default;

    virtual void OpenSellCat(int catIndex, int catId) = 0;
    virtual void OpenWildCat(int catIndex) = 0;
    // The popup of a merge that reached a new cat level.
    virtual void OpenCatLevelUp(int catId) = 0;
    virtual void ShowTip(std::string text) = 0;

    // Seconds from a rain's launch until its `onLanded` runs.
    virtual double FishRainSeconds() const = 0;
    virtual void RainFish(int icons, Engine::Vec2 from, Engine::Vec2 to, Engine::Callback onLanded) = 0;

    // The icon-fly layer's flights; nothing flies while the layer is closed
    // (then SpinUpIcon answers false).
    virtual bool SpinUpIcon(FlyingIconType type, Engine::Vec2 from, float upDistance) = 0;
    virtual void FlyIconsInLine(FlyingIconType type, Engine::Vec2 from, Engine::Vec2 to, float upDistance) = 0;
    // The centre of the money bar, or none while no bar is shown.
    virtual std::optional<Engine::Vec2> MoneyBarCentre() const = 0;
    // The money bar counts a gain in over `seconds` (nothing without a bar).
    virtual void CountUpMoneyBar(double gain, double seconds) = 0;
};

}  // namespace Velkgame::Board
