// The rich-text markup parser: turns a label's text into spans of one style
// each (the markup is listed in TextLayout.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Vector.h"
#include "render/Canvas.h"

namespace Engine {

struct TextSpan {
    std::string text;  // empty for a sprite
    float fontSize = 0;
    Color color;
    bool bold = false;
    bool underline = false;
    int link = -1;    // index into RichText::links, -1 outside links
    int sprite = -1;  // the inline sprite index, -1 for text
};

struct RichText {
    std::vector<TextSpan> spans;
    std::vector<std::string> links;  // link ids by index
};

RichText ParseRichText(std::string_view text, const TextStyle& style);

}  // namespace Engine
