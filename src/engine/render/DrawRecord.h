// A canvas that draws nothing and records every drawing call of a frame as
// bytes, so a backend can tell that a frame would look exactly like the one
// on screen and skip drawing and presenting it. Picture sizes and text
// layouts come from the real canvas (its caches serve the real pass too).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/render/Canvas.h"

namespace Engine {

class DrawRecord final : public Canvas {
public:
    explicit DrawRecord(Canvas& real) : _real(real) {}

    // Forgets the recorded calls, keeping the buffer's room.
    void Clear() { _bytes.clear(); }
    const std::vector<std::byte>& Bytes() const { return _bytes; }

    Vec2 PictureSize(std::string_view picture) override { return _real.PictureSize(picture); }
    void DrawPicture(std::string_view picture, const Rect& dst, const ImageStyle& style) override;
    void FillRect(const Rect& dst, Color color, float cornerRadius = 0) override;
    std::shared_ptr<const TextLayout> LayoutText(std::string_view richText, const TextStyle& style, Vec2 box) override
    {
        return _real.LayoutText(richText, style, box);
    }
    void DrawText(const TextLayout& layout, Vec2 topLeft, float alpha) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;

private:
    enum class Op : unsigned char { Picture, Fill, Text, PushClip, PopClip };
    template <typename T>
    void Put(const T& value);
    void Put(std::string_view text);

    Canvas& _real;
    std::vector<std::byte> _bytes;
};

}  // namespace Engine
