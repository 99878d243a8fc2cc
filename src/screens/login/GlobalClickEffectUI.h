// The full-screen overlay on the top layer that answers every press with a
// small ripple. The screen itself has no behaviour; its template carries a
// ClickEffectSpawner with the pooled ClickEffectItem effects.
#pragma once

#include "Routine.h"
#include "pool/ObjectPool.h"
#include "ui/UIBase.h"

namespace Velkgame::Screens {

class GlobalClickEffectUI : public Core::UIBase {};

// One ripple: grows and fades, then returns to its pool.
class ClickEffectItem : public Engine::Component {
public:
    static constexpr float Seconds = 0.35f;

    Core::ObjectPool<ClickEffectItem*>* Pool = nullptr;

    void Play(Engine::Vec2 screenPoint);

private:
    Engine::Routine Ripple();
};

// Takes a ripple from the pool at every pointer press of the frame.
class ClickEffectSpawner : public Engine::Component {
public:
    int PooledItemCount() const { return _pool ? _pool->CountInactive() : 0; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Core::ObjectPool<ClickEffectItem*>& Pool();

    std::unique_ptr<Core::ObjectPool<ClickEffectItem*>> _pool;
};

}  // namespace Velkgame::Screens
