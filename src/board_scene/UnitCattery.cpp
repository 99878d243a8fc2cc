/*
 * Starts a cattery level-up check on every fish change and plays a two-stage icon flight from the
 * cattery towards a bar. A flight turns a world point into a screen point, spins the icon up
 * there, and a routine sends the line flight on from that same point a second later. Both stages
 * look the board's screens up afresh, so a stage is dropped when there are none at that moment.
 */
#include "UnitCattery.h"

#include "BoardPlay.h"
#include "BoardScreens.h"
#include "FishBar.h"
#include "GameObject.h"
#include "SceneInstance.h"
#include "events/EventManager.h"
#include "events/FishEvents.h"
#include "render/Camera.h"
#include "seam/Seam.h"
#include "ui/UIManager.h"

namespace Velkgame::Board {
namespace {

using Core::EventHandler;
using Core::EventManager;

}  // namespace

UnitCattery* UnitCattery::Instance() { return Engine::SceneInstance<UnitCattery>::Get(); }

void UnitCattery::Awake()
{
    Engine::SceneInstance<UnitCattery>::Set(this);
    EventManager::Subscribe<Core::FishDataChangeEvent>(this, EventHandler::Bind<&UnitCattery::OnFishDataChange>(this));
    Core::UIManager::OpenUI(Core::UINameCode::IconFlyUI);
}

void UnitCattery::OnDestroy() { Engine::SceneInstance<UnitCattery>::Clear(this); }

void UnitCattery::OnFishDataChange(Core::EventBase&) { CatPlay::BoardPlay::CheckCatteryLevelUp(); }

Engine::Vec2 UnitCattery::SpawnFishPosition() const { return (_spawnFish ? _spawnFish : gameObject())->Position(); }

Engine::Vec2 UnitCattery::SpawnRpPosition() const { return (_spawnRp ? _spawnRp : gameObject())->Position(); }

void UnitCattery::PlayAnimFish() { PlayIconFlight(FlyingIconType::fish, SpawnFishPosition()); }

void UnitCattery::PlayAnimDp() { PlayIconFlight(FlyingIconType::rp, SpawnRpPosition()); }

void UnitCattery::PlayIconFlight(FlyingIconType iconType, Engine::Vec2 worldPoint)
{
    BoardScreens* screens = Core::Seam<BoardScreens>::Use("UnitCattery::PlayIconFlight");
    if (!screens) return;
    // The icon-fly layer covers the whole design screen, so a screen point is
    // also a point of its rectangle.
    const Engine::Vec2 fromUI = Engine::Camera::Main().WorldToScreen(worldPoint);
    // A spin-up that reports failure ends the flight here, so no line flight follows without its
    // first stage.
    if (!screens->SpinUpIcon(iconType, fromUI, _upDistance)) return;
    gameObject()->StartRoutine(LineFlyLater(iconType, fromUI));
}

Engine::Routine UnitCattery::LineFlyLater(FlyingIconType iconType, Engine::Vec2 fromUI)
{
    // This second is the first part of the header's IconFlightSeconds, so a change here must be
    // matched there.
    co_await Engine::WaitSeconds(1);
    BoardScreens* screens = Core::Seam<BoardScreens>::Use("UnitCattery::LineFlyLater");
    if (!screens) co_return;
    // The start point doubles as the fallback target: with no fish bar or no money bar centre, the
    // icons still get a valid end point.
    Engine::Vec2 to = fromUI;
    if (iconType == FlyingIconType::fish) {
        if (FishBar* bar = FishBar::Instance()) to = bar->IconPosition();
    } else {
        to = screens->MoneyBarCentre().value_or(fromUI);
    }
    screens->FlyIconsInLine(iconType, fromUI, to, _upDistance);
}

}  // namespace Velkgame::Board
