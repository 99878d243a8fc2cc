/*
 * Answers pointer presses with pooled ripples. The spawner scans the frame's pointer events, takes
 * an item from its pool for each press and plays it at that point; the item animates itself in a
 * routine and then releases itself to the pool.
 */
#include "login/GlobalClickEffectUI.h"

#include <algorithm>

#include "FrameTime.h"
#include "Input.h"
#include "common/PrefabPool.h"
#include "widgets/Image.h"
#include "widgets/RectTransform.h"

namespace Velkgame::Screens {

void ClickEffectItem::Play(Engine::Vec2 screenPoint)
{
    auto* rect = gameObject()->GetComponent<Engine::UI::RectTransform>();
    if (rect) {
        // The overlay covers the design space, so screen points are its own.
        const Engine::UI::RectFrame parent = Engine::UI::RectTransform::FrameOf(gameObject()->Parent());
        rect->layout.anchorMin = rect->layout.anchorMax = {0, 0};
        rect->SetAnchoredPosition(parent.ToLocal(screenPoint));
    }
    gameObject()->StartRoutine(Ripple());
}

Engine::Routine ClickEffectItem::Ripple()
{
    auto* image = gameObject()->GetComponent<Engine::UI::Image>();
    // Halfway, at t = 0.175, k is 0.5, so the scale is 0.8 and the alpha 0.4.
    for (float t = 0; t < Seconds;) {
        const float k = std::min(t / Seconds, 1.0f);
        gameObject()->localScale = Engine::Vec2{1, 1} * (0.4f + 0.8f * k);
        if (image) image->color.a = 0.8f * (1 - k);
        co_await Engine::NextFrame();
        // Unscaled time keeps ripples running at normal speed when the game's time scale changes.
        t += static_cast<float>(Engine::Time::unscaledDeltaTime);
    }
    // Going back to the pool deactivates the item, which ends this routine.
    if (Pool) Pool->Release(this);
}

Core::ObjectPool<ClickEffectItem*>& ClickEffectSpawner::Pool()
{
    // The pool is built at the first press, so OnDestroy must allow for none.
    if (!_pool) _pool = MakePrefabPool<ClickEffectItem>(gameObject(), "ClickEffect", 4, 8);
    return *_pool;
}

void ClickEffectSpawner::Update()
{
    for (const Engine::PointerEvent& e : Engine::Input::FrameEvents()) {
        if (e.phase == Engine::PointerPhase::Down) Pool().Get()->Play(e.position);
    }
}

void ClickEffectSpawner::OnDestroy()
{
    if (_pool) _pool->Clear();
}

}  // namespace Velkgame::Screens
