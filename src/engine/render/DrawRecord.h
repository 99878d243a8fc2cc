// A canvas that draws nothing and records every drawing call of a frame as
// bytes with the area it may touch, so a backend can tell that a frame would
// look exactly like the one on screen (and skip drawing and presenting it),
// or which part of the screen changed (and redraw only that). Picture sizes
// and text layouts come from the real canvas (its caches serve the real
// pass too).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "render/Canvas.h"

namespace Engine {

// One frame's drawing calls.
struct DrawList {
    struct Call {
        std::size_t end;  // where its bytes end; they start where the previous call's end
        Rect bounds;      // design pixels it may touch (empty for a closing clip)
    };
    std::vector<std::byte> bytes;
    std::vector<Call> calls;

    bool operator==(const DrawList& other) const { return bytes == other.bytes; }
};

// The design-space area where two frames may differ: empty when they are
// the same, the whole design space when their calls do not pair up one to
// one; otherwise the union of the old and new bounds of every call that
// changed, with a margin for filtering and rounding at the edges.
Rect ChangedArea(const DrawList& before, const DrawList& now);

class DrawRecord final : public Canvas {
public:
    explicit DrawRecord(Canvas& real) : _real(real) {}

    // Forgets the recorded calls, keeping the buffers' room.
    void Clear()
    {
        _list.bytes.clear();
        _list.calls.clear();
    }
    const DrawList& List() const { return _list; }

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
    void EndCall(const Rect& bounds) { _list.calls.push_back({_list.bytes.size(), bounds}); }

    Canvas& _real;
    DrawList _list;
};

}  // namespace Engine
