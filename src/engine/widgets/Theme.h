// The shared look of the screens: named colours ("@cream") and named text
// styles ("title") that templates refer to, loaded from one resource so a
// palette change reaches every screen.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Vector.h"
#include "render/Canvas.h"

namespace Engine::UI {

class Theme {
public:
    // Replaces the current theme by the resource's; false (and logged) when
    // it is missing or malformed, the old theme staying.
    static bool Load(std::string_view resourcePath);
    static const Theme& Current();
    static void Set(Theme theme);

    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, TextStyle, std::less<>> textStyles;

    std::optional<Color> FindColor(std::string_view name) const;
    const TextStyle* FindTextStyle(std::string_view name) const;
};

// "#RRGGBB", "#RRGGBBAA" or "@name" of the current theme.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace Engine::UI
