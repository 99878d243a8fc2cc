// Shrinks a tall block of a page (everything between a page's header and its
// bottom buttons) by one scale, about its top edge, when the rest of its
// parent's height below its top, less `bottom`, is too short for it: a
// screen with a notch and a gesture bar keeps the block clear of the bottom
// buttons instead of running under them. It never grows the block, nor
// shrinks it below `minScale`. In the whole screen the height is the band
// between the unsafe insets. The node's pivot should be on its top edge.
#pragma once

#include "Component.h"

namespace Engine::UI {

class ShrinkToFit : public Component {
public:
    float bottom = 0;  // design pixels kept free below the block
    float minScale = 0.8f;

    // Scales the node now (it also does so every frame).
    void Fit();

protected:
    void Start() override { Fit(); }
    void Update() override { Fit(); }
};

}  // namespace Engine::UI
