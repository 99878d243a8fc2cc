/*
 * Keeps a clamped value and writes it into the fill child's horizontal anchors; without a fill the
 * value is still stored.
 */
#include "widgets/ProgressBar.h"

#include <algorithm>

#include "GameObject.h"
#include "widgets/RectTransform.h"

namespace Engine::UI {

void ProgressBar::SetValue(float value)
{
    _value = std::clamp(value, 0.0f, 1.0f);
    Apply();
}

void ProgressBar::Apply() const
{
    if (!gameObject()) return;
    GameObject* fill = gameObject()->Find(fillPath);
    auto* rect = fill ? fill->GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    rect->layout.anchorMin.x = 0;
    // At 0.25 the anchors span the left quarter of the parent's width.
    rect->layout.anchorMax.x = _value;
}

}  // namespace Engine::UI
