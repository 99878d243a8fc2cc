// A short text in the world (the slot number over a cat), drawn centred on
// its object through the world canvas.
#pragma once

#include <string>

#include "render/Canvas.h"
#include "render/Drawable.h"

namespace Velkgame::Board {

class WorldLabel : public Engine::Drawable {
public:
    std::string text;
    Engine::TextStyle style;
    Engine::Vec2 box{1, 0.3f};  // world units
    int sortingOrder = 0;

    Space DrawSpace() const override { return Space::World; }
    int SortingOrder() const override { return sortingOrder; }
    void Draw(Engine::Canvas& canvas) override;
};

}  // namespace Velkgame::Board
