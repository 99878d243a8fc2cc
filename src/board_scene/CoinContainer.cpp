#include "CoinContainer.h"

#include <vector>

#include "BoardScreens.h"
#include "FishBar.h"
#include "FishManager.h"
#include "GameObject.h"
#include "MouseCatch.h"
#include "SceneInstance.h"
#include "UnitCattery.h"
#include "feel/PlayFeel.h"
#include "render/SpriteRenderer.h"
#include "seam/Seam.h"
#include "tween/Tweens.h"

namespace Velkgame::Board {
namespace {

// Flights are drawn over the cats.
constexpr int kFlightSortingOrder = 20000;

}  // namespace

CoinContainer* CoinContainer::Current() { return Engine::SceneInstance<CoinContainer>::Get(); }

template <class TUnit>
std::unique_ptr<Core::ObjectPool<TUnit*>> CoinContainer::MakePool(const char* picture, Engine::Vec2 size)
{
    return std::make_unique<Core::ObjectPool<TUnit*>>(
        [this, picture, size] {
            auto* object = Engine::GameObject::Create("unit", gameObject());
            auto* sprite = object->AddComponent<Engine::SpriteRenderer>();
            sprite->picture = picture;
            sprite->size = size;
            sprite->sortingOrder = kFlightSortingOrder;
            auto* unit = object->AddComponent<TUnit>();
            unit->Container = this;
            return unit;
        },
        [](TUnit* unit) { unit->gameObject()->SetActive(true); },
        [](TUnit* unit) { unit->gameObject()->SetActive(false); },
        [this](TUnit* unit) {
            unit->Container = nullptr;
            if (!_closing) Engine::GameObject::Destroy(unit->gameObject());
        },
        true, 10, 10000);
}

void CoinContainer::Awake()
{
    Engine::SceneInstance<CoinContainer>::Set(this);
    _ballPool = MakePool<UnitBall>("Board/fish", {0.5f, 0.35f});
    _mousePool = MakePool<UnitMouse>("Board/mouse", {0.5f, 0.4f});
}

void CoinContainer::Update()
{
    if (!_fullScreens.Opened()) return;
    // Collected first: each landing sends its unit back to the pool.
    std::vector<Engine::GameObject*> flying;
    for (int i = 0; i < gameObject()->ChildCount(); ++i) {
        Engine::GameObject* child = gameObject()->GetChild(i);
        if (child->ActiveSelf()) flying.push_back(child);
    }
    // Completing a flight runs its landing, which pays it; the flight is then
    // over, so nothing pays it again.
    for (Engine::GameObject* unit : flying) Engine::Tweens::Complete(unit);
}

void CoinContainer::OnDestroy()
{
    _closing = true;
    // Their flights end with the board: they are never paid, so never counted.
    CatPlay::MouseCatch::DropFlights(_miceInFlight);
    _ballPool.reset();
    _mousePool.reset();
    Engine::SceneInstance<CoinContainer>::Clear(this);
}

template <class TUnit, class Arrive>
void CoinContainer::Fly(Core::ObjectPool<TUnit*>& pool, Engine::Vec2 from, float sideways, double startDelay,
                        Engine::Vec2 landing, Arrive arrive)
{
    TUnit* unit = pool.Get();
    Engine::GameObject* object = unit->gameObject();
    object->SetPosition(from);
    const Engine::Vec2 top{from.x + sideways, from.y + _distanceUp};
    auto seq = Engine::Tweens::Sequence();
    if (startDelay > 0) seq.AppendInterval(startDelay);
    // The second leg's time is its length over the speed, measured when it
    // starts from the end of the first.
    seq.Append(Engine::Tweens::Move(object, top, _distanceUp / _speedUp))
        .AppendInterval(_timeWait)
        .Append(Engine::Tweens::Move(object, landing, _speedFly).SetSpeedBased())
        .OnComplete({this, [&pool, unit, arrive] {
                         pool.Release(unit);
                         arrive();
                     }});
}

void CoinContainer::GenGoldUnit(Engine::Vec2 spawnWorldPos, double gold)
{
    CoinContainer* c = Current();
    if (!c) return;
    UnitCattery* cattery = UnitCattery::Instance();
    const Engine::Vec2 landing = cattery ? cattery->SpawnFishPosition() : spawnWorldPos;
    c->Fly(*c->_ballPool, spawnWorldPos, -c->_spawnOffsetX, 0, landing, [gold] {
        Cat::FishManager::Instance().IncreaseNum(gold);
        if (UnitCattery* arrivedAt = UnitCattery::Instance()) arrivedAt->PlayAnimFish();
        // The fish bar counts the gain in while its icon flies there.
        if (FishBar* bar = FishBar::Instance()) bar->CountUp(gold, UnitCattery::IconFlightSeconds);
    });
}

void CoinContainer::GenMouseUnit(Engine::Vec2 spawnWorldPos, float mouse)
{
    const auto land = [mouse] {
        CatPlay::MouseCatch::Land(mouse);
        if (UnitCattery* arrivedAt = UnitCattery::Instance()) arrivedAt->PlayAnimDp();
        // The money bar counts the red points in while their icon flies there.
        if (BoardScreens* screens = Core::Seam<BoardScreens>::Use("CoinContainer::GenMouseUnit")) {
            screens->CountUpMoneyBar(mouse, UnitCattery::IconFlightSeconds);
        }
    };
    CoinContainer* c = Current();
    if (!c) {
        CatPlay::MouseCatch::DropFlights(1);
        return;
    }
    // A player who reduced motion gets the mouse without its flight.
    if (Core::PlayFeel::IsReducedMotion()) {
        land();
        return;
    }
    UnitCattery* cattery = UnitCattery::Instance();
    const Engine::Vec2 landing = cattery ? cattery->SpawnRpPosition() : spawnWorldPos;
    ++c->_miceInFlight;
    c->Fly(*c->_mousePool, spawnWorldPos, c->_spawnOffsetX, 0.2, landing, [c, land] {
        --c->_miceInFlight;
        land();
    });
}

}  // namespace Velkgame::Board
