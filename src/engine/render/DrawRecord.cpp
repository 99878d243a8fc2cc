#include "engine/render/DrawRecord.h"

#include <cstring>
#include <type_traits>

#include "engine/render/TextLayout.h"

namespace Engine {

template <typename T>
void DrawRecord::Put(const T& value)
{
    // Only types made of floats, ints, bools and enums without padding, so
    // equal values give equal bytes.
    static_assert(std::has_unique_object_representations_v<T> || std::is_floating_point_v<T> ||
                  std::is_same_v<T, Vec2> || std::is_same_v<T, Rect> || std::is_same_v<T, Color>);
    const std::size_t at = _bytes.size();
    _bytes.resize(at + sizeof(T));
    std::memcpy(_bytes.data() + at, &value, sizeof(T));
}

void DrawRecord::Put(std::string_view text)
{
    Put(text.size());
    const std::size_t at = _bytes.size();
    _bytes.resize(at + text.size());
    std::memcpy(_bytes.data() + at, text.data(), text.size());
}

void DrawRecord::DrawPicture(std::string_view picture, const Rect& dst, const ImageStyle& style)
{
    Put(Op::Picture);
    Put(picture);
    Put(dst);
    Put(style.tint);
    for (float v : {style.borderLeft, style.borderTop, style.borderRight, style.borderBottom, style.fillAmount,
                    style.rotation}) {
        Put(v);
    }
    Put(style.fill);
    Put(style.flipX);
    Put(style.flipY);
}

void DrawRecord::FillRect(const Rect& dst, Color color, float cornerRadius)
{
    Put(Op::Fill);
    Put(dst);
    Put(color);
    Put(cornerRadius);
}

void DrawRecord::DrawText(const TextLayout& layout, Vec2 topLeft, float alpha)
{
    Put(Op::Text);
    Put(topLeft);
    Put(alpha);
    Put(layout.style.outlineColor);
    Put(layout.style.outlineWidth);
    Put(layout.runs.size());
    for (const TextRun& run : layout.runs) {
        Put(std::string_view(run.text));
        Put(run.box);
        Put(run.fontSize);
        Put(run.color);
        Put(run.bold);
        Put(run.underline);
    }
    Put(layout.sprites.size());
    for (const InlineSprite& sprite : layout.sprites) {
        Put(sprite.index);
        Put(sprite.box);
    }
}

void DrawRecord::PushClip(const Rect& rect)
{
    Put(Op::PushClip);
    Put(rect);
}

void DrawRecord::PopClip() { Put(Op::PopClip); }

}  // namespace Engine
