// The cattery: where the output flights land, the trigger of the cattery
// level-up on every fish change, and the icon flights from the cattery to
// the fish bar or the money bar. Opens the icon-fly layer when it is made.
// One cattery exists while the board scene is open.
#pragma once

#include "Component.h"
#include "FlyingIconType.h"
#include "Routine.h"
#include "Vector.h"
#include "events/EventBase.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Velkgame::Board {

class UnitCattery : public Engine::Component {
public:
    static UnitCattery* Instance();

    Engine::GameObject* _spawnFish = nullptr;
    Engine::GameObject* _spawnRp = nullptr;
    float _upDistance = 70;
    // From the spin-up's start until the line flight reaches its bar.
    static constexpr double IconFlightSeconds = 2.0;

    Engine::Vec2 SpawnFishPosition() const;
    Engine::Vec2 SpawnRpPosition() const;
    void PlayAnimFish();
    void PlayAnimDp();

    void OnFishDataChange(Core::EventBase& event);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayIconFlight(FlyingIconType iconType, Engine::Vec2 worldPoint);
    Engine::Routine LineFlyLater(FlyingIconType iconType, Engine::Vec2 fromUI);
};

}  // namespace Velkgame::Board
