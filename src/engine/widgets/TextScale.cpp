/*
 * Keeps one text factor for the whole process and lays labels out at it, trying smaller factors
 * until the text fits its box. SetLarge stores the factor, LayOut starts from it, and the
 * registered reset puts it back to 1.
 */
#include "widgets/TextScale.h"

#include "StaticState.h"

namespace Engine::UI {
namespace {

float& Current()
{
    static float factor = 1;
    [[maybe_unused]] static const bool registered = (StaticState::Register([] { factor = 1; }), true);
    return factor;
}

bool Fits(const TextLayout& layout, const TextStyle& style, Vec2 box)
{
    constexpr float slack = 0.5f;
    // A box height of 0 or less counts as no limit.
    const bool fitsHeight = box.y <= 0 || layout.size.y <= box.y + slack;
    return style.wrap ? fitsHeight : fitsHeight && layout.size.x <= box.x + slack;
}

}  // namespace

float TextScale::Factor() { return Current(); }
void TextScale::SetLarge(bool large) { Current() = large ? Large : 1; }

std::shared_ptr<const TextLayout> TextScale::LayOut(Canvas& canvas, const std::string& text, TextStyle style, Vec2 box)
{
    const float normal = style.fontSize, normalOutline = style.outlineWidth;
    // Steps of a twentieth from the player's size down to the normal one.
    constexpr float step = 0.05f;
    // From 1.25 the factors tried are about 1.25, 1.20, 1.15, 1.10 and 1.05. The half step in the
    // bound keeps rounding error from adding a pass at 1, which the code after the loop handles.
    for (float factor = Factor(); factor > 1 + step / 2; factor -= step) {
        style.fontSize = normal * factor;
        style.outlineWidth = normalOutline * factor;
        auto layout = canvas.LayoutText(text, style, box);
        if (layout && Fits(*layout, style, box)) return layout;
    }
    style.fontSize = normal;
    style.outlineWidth = normalOutline;
    return canvas.LayoutText(text, style, box);
}

}  // namespace Engine::UI
