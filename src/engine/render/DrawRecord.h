// A canvas that draws nothing and records every drawing call of a frame as
// bytes with the area it may touch, so a backend can tell that a frame would
// look exactly like the one on screen (and skip drawing and presenting it),
// or which part of the screen changed (and redraw only that). Picture sizes
// and text layouts come from the real canvas (its caches serve the real
// pass too).
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "render/Canvas.h"

namespace Engine {

// One frame's drawing calls.
struct DrawList {
    struct Call {
        std::size_t end;  // where its bytes end; they start where the previous call's end
        Rect bounds;      // design pixels it may touch (empty for a closing clip)
        Rect cover;       // design pixels it paints fully opaque, within its clip
        bool clip = false;
        // Wholly under the cover of a later call: drawing it shows nothing.
        bool hidden = false;
        bool resampled = false;  // as Canvas::Resamples tells
    };
    std::vector<std::byte> bytes;
    std::vector<Call> calls;

    bool operator==(const DrawList& other) const { return bytes == other.bytes; }
};

// The design-space areas where two frames may differ, apart from each
// other: none when the frames are the same, the whole design space when
// their calls do not pair up one to one or when what changed is most of the
// screen; otherwise the old and new bounds of every call that changed and
// shows in one of the frames, with a margin for filtering and rounding at
// the edges, merged as MergeAreas does.
std::vector<Rect> ChangedAreas(const DrawList& before, const DrawList& now);

// The areas grown to hold whole every call numbered `from` on that shows
// and is resampled and that an area's edge cuts, and merged again; after
// a few rounds that do not settle, the whole design space.
std::vector<Rect> GrowOverResampled(std::vector<Rect> areas, const DrawList& list, std::size_t from);

// The areas made apart: those that overlap or nearly touch become their
// union, and beyond a few the two whose union adds least are joined, so
// each pixel is drawn once and a frame walks its calls a bounded number of
// times. Within the design space; the whole of it when they cover most.
std::vector<Rect> MergeAreas(std::vector<Rect> areas);

// The first calls of `now` that are the same as those of `before`, ending
// where no clip is open: how many.
std::size_t SamePrefix(const DrawList& before, const DrawList& now);
// Whether `now` begins with the first `count` calls of `prefix`.
bool StartsWith(const DrawList& now, const DrawList& prefix, std::size_t count);

// Draws a frame on the real canvas without the calls a record of the same
// frame found hidden (the frame's calls must be those the record saw, in
// the same order; clips are always kept, so they stay balanced), and only
// the calls numbered `from` to `to` of them.
// A canvas in front of a real one: what it asks about pictures and text
// layouts, it asks the real one.
class PassesQueriesOn : public Canvas {
public:
    explicit PassesQueriesOn(Canvas& real) : _real(real) {}

    Vec2 PictureSize(std::string_view picture) override { return _real.PictureSize(picture); }
    Rect OpaqueCover(std::string_view picture, const Rect& dst, const ImageStyle& style) override
    {
        return _real.OpaqueCover(picture, dst, style);
    }
    bool Resamples(std::string_view picture, const Rect& dst, const ImageStyle& style) override
    {
        return _real.Resamples(picture, dst, style);
    }
    bool ResamplesComposites() override { return _real.ResamplesComposites(); }
    unsigned DrawnAs(std::string_view picture, const Rect& dst, const ImageStyle& style) override
    {
        return _real.DrawnAs(picture, dst, style);
    }
    Rect CompositeBounds(const Composite& composite, const Rect& dst, bool flipX) override
    {
        return _real.CompositeBounds(composite, dst, flipX);
    }
    std::shared_ptr<const TextLayout> LayoutText(std::string_view richText, const TextStyle& style, Vec2 box) override
    {
        return _real.LayoutText(richText, style, box);
    }
    const Canvas* LayoutSource() const override { return _real.LayoutSource(); }

protected:
    Canvas& _real;
};

struct ReplayedCalls {
    std::size_t from = 0, to = static_cast<std::size_t>(-1);
    bool hiddenToo = false;  // draw the hidden calls as well
};

class SkipHidden final : public PassesQueriesOn {
public:
    SkipHidden(Canvas& real, const DrawList& list, ReplayedCalls calls = {})
        : PassesQueriesOn(real), _list(list), _calls(calls)
    {
    }

    void DrawPicture(std::string_view picture, const Rect& dst, const ImageStyle& style) override
    {
        if (Shows()) _real.DrawPicture(picture, dst, style);
    }
    void FillRect(const Rect& dst, Color color, float cornerRadius = 0) override
    {
        if (Shows()) _real.FillRect(dst, color, cornerRadius);
    }
    void DrawComposite(const Composite& composite, const Rect& dst, bool flipX) override
    {
        if (Shows()) _real.DrawComposite(composite, dst, flipX);
    }
    void DrawText(const TextLayout& layout, Vec2 topLeft, float alpha) override
    {
        if (Shows()) _real.DrawText(layout, topLeft, alpha);
    }
    void PushClip(const Rect& rect) override
    {
        ++_next;
        _real.PushClip(rect);
    }
    void PopClip() override
    {
        ++_next;
        _real.PopClip();
    }

private:
    bool Shows()
    {
        const std::size_t i = _next++;
        if (i < _calls.from || i >= _calls.to) return false;
        return _calls.hiddenToo || i >= _list.calls.size() || !_list.calls[i].hidden;
    }

    const DrawList& _list;
    ReplayedCalls _calls;
    std::size_t _next = 0;
};

class DrawRecord final : public PassesQueriesOn {
public:
    explicit DrawRecord(Canvas& real) : PassesQueriesOn(real) {}

    // Forgets the recorded calls, keeping the buffers' room.
    void Clear()
    {
        _list.bytes.clear();
        _list.calls.clear();
        _clips.clear();
    }
    // Marks the calls that lie wholly under the cover of a later one; call
    // it once the frame's calls are recorded.
    void FindHidden();
    const DrawList& List() const { return _list; }

    void DrawPicture(std::string_view picture, const Rect& dst, const ImageStyle& style) override;
    void FillRect(const Rect& dst, Color color, float cornerRadius = 0) override;
    void DrawComposite(const Composite& composite, const Rect& dst, bool flipX) override;
    void DrawText(const TextLayout& layout, Vec2 topLeft, float alpha) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;

    // The first byte of each call's bytes.
    enum class Op : unsigned char { Picture, Fill, Text, PushClip, PopClip, Composite };

private:
    template <typename T>
    void Put(const T& value);
    void Put(std::string_view text);
    void EndCall(const Rect& bounds, const Rect& cover = {}, bool clip = false, bool resampled = false);

    DrawList _list;
    std::vector<Rect> _clips;  // intersected, innermost last
};

}  // namespace Engine
