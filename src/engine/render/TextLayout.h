// Rich text laid out in a box: runs of one style, inline sprites and link
// boxes, ready to draw and to hit-test. Canvas::LayoutText makes them.
//
// Markup (anything that does not parse as one of these shows as text):
//   <b>…</b>, <u>…</u>                 bold, underline
//   <color=#RRGGBB>, #RRGGBBAA, a name  (black white red green blue yellow
//                                        orange purple grey gray) …</color>
//   <size=N>…</size>                   N design pixels; <size=150%> is relative
//                                      to the label's font size
//   <sprite=N>                         icon N of the inline icon sheet
//   <link="id">…</link>, <link=id>     a tappable part (see `links`)
// Values may be quoted. A closing tag with nothing open is text. Text is
// UTF-8; CJK text breaks between any two characters (not before closing
// punctuation), Latin text at spaces, and a word wider than the box breaks
// where it must. "\n" starts a new line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Vector.h"
#include "render/Canvas.h"

namespace Engine {

// Inline sprite N is the picture "<InlineSpriteSheet>/N" (an atlas frame
// named by its index), or "<TextStyle::spriteSheet>/N" when the label names
// a sheet, drawn at the font size's height.
inline constexpr std::string_view InlineSpriteSheet = "atlas/icons";

inline std::string InlineSpritePicture(const TextStyle& style, int index)
{
    return std::string(style.spriteSheet.empty() ? InlineSpriteSheet : std::string_view(style.spriteSheet)) + "/" +
           std::to_string(index);
}

// Text in one style on one line. Coordinates here and below are design
// pixels relative to the top left of the box given to LayoutText, with the
// alignment already applied.
struct TextRun {
    std::string text;
    Rect box;  // height is the line height of `fontSize`
    float fontSize = 0;
    Color color;
    bool bold = false;
    bool underline = false;
};

struct InlineSprite {
    int index = 0;
    Rect box;
};

struct TextLine {
    float top = 0, height = 0, width = 0;
};

// One piece of a link on one line; a link that wraps has one box per line.
struct TextLink {
    std::string id;
    Rect box;
};

struct TextLayout {
    std::vector<TextLine> lines;
    std::vector<TextRun> runs;
    std::vector<InlineSprite> sprites;
    std::vector<TextLink> links;
    Vec2 size;        // the text's own extent: widest line, total height
    TextStyle style;  // the label's style (outline, base colour)

    // The id of the link under a point relative to the box's top left, or
    // null when the point is beside every link.
    const std::string* LinkAt(Vec2 local) const
    {
        for (const TextLink& link : links) {
            if (link.box.Contains(local)) return &link.id;
        }
        return nullptr;
    }
};

}  // namespace Engine
