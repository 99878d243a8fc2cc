// Lines its children up side by side, centred in its own rectangle, each as
// wide as what it shows: a label as its text, anything else as its
// rectangle. So an icon stays next to an amount however long the amount is
// ("[fish] +300" and "[fish] +1.235万" are both centred as one piece).
// Children are placed with anchors and pivots at the middle; labels in a row
// are one line, centre aligned.
#pragma once

#include "Component.h"

namespace Engine::UI {

class CentredRow : public Component {
public:
    float spacing = 8;  // design pixels between two children

    // Places the children now (it also does so every frame).
    void Arrange();

protected:
    void Update() override { Arrange(); }
};

}  // namespace Engine::UI
