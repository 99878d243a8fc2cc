// The flights that carry a cat's output to the cattery: a fish unit (or a
// mouse unit) rises beside the cat, waits, and flies to the cattery's
// landing point; only on arrival is the fish credited (or the mice asked for
// as red points). A full screen opening over the board lands every flight
// at once, each paid then and only then. Units are pooled; a flight whose
// unit is destroyed with the board never credits anything. One container
// exists while the board scene is open.
#pragma once

#include <memory>

#include "Component.h"
#include "Vector.h"
#include "pool/ObjectPool.h"
#include "ui/FullScreenWatch.h"

namespace Velkgame::Board {

class CoinContainer;

class UnitBall : public Engine::Component {
public:
    CoinContainer* Container = nullptr;
};

class UnitMouse : public Engine::Component {
public:
    CoinContainer* Container = nullptr;
};

class CoinContainer : public Engine::Component {
public:
    static CoinContainer* Current();
    static void GenGoldUnit(Engine::Vec2 spawnWorldPos, double gold);
    // A caught mouse's flight; landing pays and counts it (MouseCatch). A
    // player who reduced motion gets it at once.
    static void GenMouseUnit(Engine::Vec2 spawnWorldPos, float mouse);

    float _distanceUp = 0.5f;
    float _spawnOffsetX = 0.2f;
    float _timeWait = 0.5f;
    float _speedUp = 0.8f;
    float _speedFly = 3;

    Core::ObjectPool<UnitBall*>& BallPool() { return *_ballPool; }
    Core::ObjectPool<UnitMouse*>& MousePool() { return *_mousePool; }

protected:
    void Awake() override;
    // A full screen that opened since the last frame lands the flights.
    void Update() override;
    void OnDestroy() override;

private:
    template <class TUnit>
    std::unique_ptr<Core::ObjectPool<TUnit*>> MakePool(const char* picture, Engine::Vec2 size);
    // Rise, pause, fly to `landing`; `arrive` runs when the unit lands.
    template <class TUnit, class Arrive>
    void Fly(Core::ObjectPool<TUnit*>& pool, Engine::Vec2 from, float sideways, double startDelay, Engine::Vec2 landing,
             Arrive arrive);

    std::unique_ptr<Core::ObjectPool<UnitBall*>> _ballPool;
    std::unique_ptr<Core::ObjectPool<UnitMouse*>> _mousePool;
    Core::FullScreenWatch _fullScreens;
    bool _closing = false;
    // Caught mice on their way; the daily cap counts them until they land.
    int _miceInFlight = 0;
};

}  // namespace Velkgame::Board
