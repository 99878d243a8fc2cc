#include "widgets/Graphic.h"

#include "GameObject.h"
#include "widgets/CanvasGroup.h"

namespace Engine::UI {

float Graphic::EffectiveAlpha() const
{
    float alpha = color.a;
    for (const GameObject* o = gameObject(); o; o = o->Parent()) {
        if (const auto* group = o->GetComponent<CanvasGroup>(); group && group->enabled()) alpha *= group->alpha;
    }
    return alpha;
}

bool Graphic::Raycast(Vec2 screenPoint) const
{
    if (!raycastTarget || !IsActiveAndEnabled()) return false;
    for (const GameObject* o = gameObject(); o; o = o->Parent()) {
        if (const auto* group = o->GetComponent<CanvasGroup>(); group && group->enabled() && !group->blocksRaycasts) {
            return false;
        }
    }
    return ScreenRect().Contains(screenPoint);
}

float Graphic::TotalRotation() const
{
    float rotation = 0;
    for (const GameObject* o = gameObject(); o; o = o->Parent()) rotation += o->localRotation;
    return rotation;
}

}  // namespace Engine::UI
