// An SVG picture's natural size, read from its root element's width and
// height (in pixels or without a unit) or else its viewBox, so learning a
// picture's size does not rasterise it; and the same picture made to fill
// another size whatever its proportions, so a stretched picture can be
// rasterised at the size it is drawn.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Vector.h"

namespace Engine::Sdl {

// Null when the root element gives no usable size (other units, percentages,
// no <svg> element); rasterising then tells.
std::optional<Vec2> SvgSize(std::string_view svgText);

// The text with its root element `width` x `height` pixels and its drawing
// stretched to fill them (preserveAspectRatio="none" over its viewBox, or
// over its former size when it had none); empty when SvgSize finds no size.
std::string StretchedSvg(std::string_view svgText, int width, int height);

}  // namespace Engine::Sdl
