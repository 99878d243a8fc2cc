// An SVG picture's natural size, read from its root element's width and
// height (in pixels or without a unit) or else its viewBox, so learning a
// picture's size does not rasterise it.
#pragma once

#include <optional>
#include <string_view>

#include "Vector.h"

namespace Engine::Sdl {

// Null when the root element gives no usable size (other units, percentages,
// no <svg> element); rasterising then tells.
std::optional<Vec2> SvgSize(std::string_view svgText);

}  // namespace Engine::Sdl
