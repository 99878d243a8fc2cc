// The player's text size: every label is drawn at Factor() times its
// template's size. A label that would not fit its box at the larger size
// shrinks until it fits, but never below its normal size.
#pragma once

#include <memory>
#include <string>

#include "Vector.h"
#include "render/Canvas.h"
#include "render/TextLayout.h"

namespace Engine::UI {

class TextScale {
public:
    static constexpr float Large = 1.25f;
    static float Factor();
    static void SetLarge(bool large);

    // The layout of a label at the player's size: `style` is the normal
    // size, `box` the label's box. Text fits the box's height, one line its
    // width too; a text too long even at the normal size is laid out at it.
    static std::shared_ptr<const TextLayout> LayOut(Canvas& canvas, const std::string& text, TextStyle style, Vec2 box);
};

}  // namespace Engine::UI
