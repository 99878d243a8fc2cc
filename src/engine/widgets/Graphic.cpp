/*
 * Keeps the list of existing graphics and answers what a graphic inherits from its ancestors:
 * alpha, rotation and whether presses reach it. These are worked out by walking up the parents at
 * each call, so nothing needs refreshing when a parent changes.
 */
#include "widgets/Graphic.h"

#include <algorithm>

#include "GameObject.h"
#include "TreeVersion.h"
#include "widgets/CanvasGroup.h"

namespace Engine::UI {
namespace {

std::vector<Graphic*>& Registry()
{
    static std::vector<Graphic*> graphics;
    return graphics;
}

}  // namespace

Graphic::Graphic()
{
    Registry().push_back(this);
    TreeVersion::Bump();
}

Graphic::~Graphic()
{
    std::vector<Graphic*>& graphics = Registry();
    // The last entry fills the hole, so nothing is shifted: removing A from A, B, C leaves C, B.
    if (const auto it = std::find(graphics.begin(), graphics.end(), this); it != graphics.end()) {
        *it = graphics.back();
        graphics.pop_back();
    }
    TreeVersion::Bump();
}

const std::vector<Graphic*>& Graphic::All() { return Registry(); }

float Graphic::EffectiveAlpha() const
{
    float alpha = color.a;
    for (const GameObject* o = gameObject(); o; o = o->Parent()) {
        // Disabled groups are skipped. A colour alpha of 0.8 under two groups of 0.5 gives 0.2.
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
