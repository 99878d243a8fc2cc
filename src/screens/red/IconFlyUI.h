// The icon-fly layer over the home screen: icons that spin once while they
// rise (a fish leaving a cattery), or one to three icons that fly in a line
// to a point. Positions are design pixels of the screen (y down), so
// "up" is towards smaller y. The layer stays open and reuses its cells.
// Its flights show only over the home screen: a full screen opening ends
// those in the air, and none starts while one is open.
#pragma once

#include <memory>
#include <string_view>

#include "Vector.h"
#include "red/FlyingIcon.h"
#include "ui/FullScreenWatch.h"
#include "ui/UIBase.h"

namespace Velkgame::Screens {

// A cell of the icon-fly layer.
class IconFlyCell final : public FlyingIcon {};

class IconFlyUI final : public Core::UIBase {
public:
    static constexpr std::string_view TAG = "[IconFlyUI]";
    using IconType = FlyingIconType;
    static constexpr double FlySeconds = 1;
    static constexpr double LineFlyStagger = 0.15;
    static constexpr int LineFlyMaxIcons = 3;
    static constexpr std::string_view CellPrefab = "cell";

    // The live layer, or null.
    static IconFlyUI* Instance();
    static void Open();

    // With reduced motion, or under a full screen, nothing flies: the
    // spin-up shows nothing and the line fly launches no icon.
    void PlaySpinUp(IconType iconType, Engine::Vec2 fromUIPos, float upDistance);
    // Answers how many icons were launched (1 to 3; 0 when nothing flies).
    int PlayLineFly(IconType iconType, Engine::Vec2 fromUIPos, Engine::Vec2 toUIPos, float upDistance);

    int FlyingIconCount() const;

protected:
    void OnUIAwake() override;
    void OnUIDestroy() override;
    // A full screen that opened since the last frame ends the flights.
    void Update() override;

private:
    static bool NothingFlies();
    FlyingIcon& TakeCell(IconType iconType, Engine::Vec2 at);

    std::unique_ptr<FlyingIcon::Pool> _pool;
    Core::FullScreenWatch _fullScreens;
};

}  // namespace Velkgame::Screens
