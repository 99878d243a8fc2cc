// Stacks named child buttons in a column at one edge of its node (the home
// screen's side columns). With room to spare they spread over the height
// between `top` and `bottom`; when that height is too short for every row
// at full size with at least `gap` between rows, all buttons shrink by one
// scale (circles stay round, captions shrink with them) down to `minScale`,
// and rows that still do not fit go into a second column beside the first,
// towards the middle. A hidden button leaves no hole: the shown ones move up.
// In the whole screen the height is the band between the unsafe insets.
#pragma once

#include <string>
#include <vector>

#include "Component.h"

namespace Engine::UI {

class ButtonColumn : public Component {
public:
    std::vector<std::string> entries;  // child names, top first
    int rows = 0;                      // places the column is cut into; at least the shown entries
    float side = 0;                    // 0: the left edge, 1: the right one
    float inset = 0;                   // from that edge to the entries' centres
    float top = 0;                     // from the top to the first entry's top
    float bottom = 0;                  // from the last place's bottom to the bottom
    float above = 0;                   // an entry's extent above its centre (a badge)
    float below = 0;                   // and below it (its caption plate)
    float gap = 8;                     // least space between two entries
    float minScale = 0.8f;

    // Places the entries now (it also does so every frame).
    void Arrange();

protected:
    // On enabling, so a screen built from a template shows its entries in
    // place from its first frame (until arranged they span the column's node).
    void OnEnable() override { Arrange(); }
    void Update() override { Arrange(); }

private:
    bool _missReported = false;
};

}  // namespace Engine::UI
