// A group alpha over an object and its subtree: fades a whole popup or tip
// item at once. Graphics multiply the alphas of every group above them.
#pragma once

#include "Component.h"

namespace Engine::UI {

class CanvasGroup final : public Component {
public:
    float alpha = 1;
    // Whether the subtree receives pointer presses while the group shows.
    bool blocksRaycasts = true;
};

}  // namespace Engine::UI
