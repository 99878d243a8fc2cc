/*
 * Draws a label's text in a box centred on its object, and nothing when the shown text is empty.
 */
#include "WorldLabel.h"

#include "GameObject.h"
#include "Strings.h"
#include "widgets/TextScale.h"

namespace Velkgame::Board {

void WorldLabel::Draw(Engine::Canvas& canvas)
{
    const std::string& shown = Engine::Strings::Shown(text);
    if (shown.empty()) return;
    const Engine::Vec2 at = gameObject()->Position();
    const auto layout = Engine::UI::TextScale::LayOut(canvas, shown, style, box);
    // With the default box, an object at (2, 3) has its text placed from (1.5, 3.15).
    if (layout) canvas.DrawText(*layout, {at.x - box.x / 2, at.y + box.y / 2}, style.color.a);
}

}  // namespace Velkgame::Board
