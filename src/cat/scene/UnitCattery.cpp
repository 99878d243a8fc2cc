/*
 * Feeds the fish ever credited into the cattery level-up check on each fish change, and flies
 * icons from the cattery to the fish bar or the money bar. A flight converts a world point to a
 * screen point, starts the spin-up on the icon-fly layer, then leaves a routine to play the line
 * flight after a pause. The layer and the bars are fetched when needed and not kept, since they
 * may come or go during the pause.
 */
#include "cat/scene/UnitCattery.h"

#include "cat/model/CatManager.h"
#include "cat/model/FishManager.h"
#include "cat/scene/FishBar.h"
#include "core/events/EventManager.h"
#include "engine/SceneInstance.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "screens/home/MoneyBar.h"
#include "screens/red/IconFlyUI.h"

namespace Velkgame::Cat {
namespace {

using Core::EventHandler;
using Core::EventManager;

// The centre of a screen widget's rectangle, design pixels.
Engine::Vec2 CentreOf(const Engine::GameObject* object, Engine::Vec2 fallback)
{
    // A missing object and an object without a rectangle are treated alike: the caller's fallback
    // is returned.
    const auto* rect = object ? object->GetComponent<Engine::UI::RectTransform>() : nullptr;
    if (!rect) return fallback;
    const Engine::Rect r = rect->ScreenRect();
    // A rectangle at (600, 20) of 100 by 40 gives (650, 40).
    return {r.x + r.w / 2, r.y + r.h / 2};
}

}  // namespace

UnitCattery* UnitCattery::Instance() { return Engine::SceneInstance<UnitCattery>::Get(); }

void UnitCattery::Awake()
{
    Engine::SceneInstance<UnitCattery>::Set(this);
    EventManager::Subscribe<FishDataChangeEvent>(this, EventHandler::Bind<&UnitCattery::OnFishDataChange>(this));
    Core::IconFlyUI::Open();
}

void UnitCattery::OnDestroy() { Engine::SceneInstance<UnitCattery>::Clear(this); }

void UnitCattery::OnFishDataChange(Core::EventBase&)
{
    // The accumulated count is passed, not the current balance, so spending fish does not hold the
    // level back.
    CatManager::Instance().CheckCatteryLevelUp(FishManager::Instance().FishAccNum());
}

Engine::Vec2 UnitCattery::SpawnFishPosition() const { return (_spawnFish ? _spawnFish : gameObject())->Position(); }

Engine::Vec2 UnitCattery::SpawnRpPosition() const { return (_spawnRp ? _spawnRp : gameObject())->Position(); }

void UnitCattery::PlayAnimFish() { PlayIconFlight(Core::FlyingIconType::fish, SpawnFishPosition()); }

void UnitCattery::PlayAnimDp() { PlayIconFlight(Core::FlyingIconType::rp, SpawnRpPosition()); }

void UnitCattery::PlayIconFlight(Core::FlyingIconType iconType, Engine::Vec2 worldPoint)
{
    Core::IconFlyUI* layer = Core::IconFlyUI::Instance();
    if (!layer) return;
    // The icon-fly layer covers the whole design screen, so a screen point is
    // also a point of its rectangle.
    const Engine::Vec2 fromUI = Engine::Camera::Main().WorldToScreen(worldPoint);
    layer->PlaySpinUp(iconType, fromUI, _upDistance);
    gameObject()->StartRoutine(LineFlyLater(iconType, fromUI));
}

Engine::Routine UnitCattery::LineFlyLater(Core::FlyingIconType iconType, Engine::Vec2 fromUI)
{
    co_await Engine::WaitSeconds(1);
    // The layer is looked up again because the pointer used for the spin-up may be stale after the
    // wait.
    Core::IconFlyUI* layer = Core::IconFlyUI::Instance();
    if (!layer) co_return;
    // If the bar is missing, the flight keeps its start point as its target.
    Engine::Vec2 to = fromUI;
    if (iconType == Core::FlyingIconType::fish) {
        if (FishBar* bar = FishBar::Instance()) to = bar->IconPosition();
    } else if (Core::MoneyBar* money = Core::MoneyBar::Instance()) {
        to = CentreOf(money->gameObject(), fromUI);
    }
    layer->PlayLineFly(iconType, fromUI, to, _upDistance);
}

}  // namespace Velkgame::Cat
