#include "WorldLabel.h"

#include "GameObject.h"

namespace Velkgame::Board {

void WorldLabel::Draw(Engine::Canvas& canvas)
{
    if (text.empty()) return;
    const Engine::Vec2 at = gameObject()->Position();
    const auto layout = canvas.LayoutText(text, style, box);
    if (layout) canvas.DrawText(*layout, {at.x - box.x / 2, at.y + box.y / 2}, style.color.a);
}

}  // namespace Velkgame::Board
