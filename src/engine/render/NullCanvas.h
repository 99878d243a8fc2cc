// A canvas that draws nothing and records what would be drawn, for tests
// and headless runs. Text metrics are approximate: a Latin character is
// half the font size wide, a CJK character the full size, a line 1.25 times
// the size; pictures have the sizes tests give them ({0, 0} otherwise).
// A text's inline sprites are recorded as pictures after the text.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "render/Canvas.h"
#include "render/TextLayouter.h"

namespace Engine {

class NullCanvas final : public Canvas {
public:
    struct DrawCall {
        enum class Kind { Picture, Rect, Text };
        Kind kind;
        std::string what;  // picture name, or the text's runs joined
        Rect rect;         // destination (text: around its runs and sprites)
        Rect clip;         // the clip in force; the whole design space without one
        bool clippedAway;  // the clip leaves nothing of it visible
        ImageStyle image;  // for pictures
        Color color;       // for rectangles
    };

    void SetPictureSize(std::string_view picture, Vec2 size) { _pictureSizes[std::string(picture)] = size; }
    // The picture is opaque throughout: drawn square at full strength it
    // covers its rectangle.
    void SetPictureOpaque(std::string_view picture) { _opaque.emplace(picture); }
    Rect OpaqueCover(std::string_view picture, const Rect& dst, const ImageStyle& style) override;

    Vec2 PictureSize(std::string_view picture) override;
    void DrawPicture(std::string_view picture, const Rect& dst, const ImageStyle& style) override;
    void FillRect(const Rect& dst, Color color, float cornerRadius = 0) override;
    std::shared_ptr<const TextLayout> LayoutText(std::string_view richText, const TextStyle& style, Vec2 box) override;
    void DrawText(const TextLayout& layout, Vec2 topLeft, float alpha) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;

    const std::vector<DrawCall>& Calls() const { return _calls; }
    // The names of the drawn pictures (and "rect", and texts), in order.
    std::vector<std::string> Order() const;
    int LayoutCount() const { return _layouts.LayoutCount(); }
    int ClipDepth() const { return static_cast<int>(_clips.size()); }
    void Clear() { _calls.clear(); }

private:
    class Metrics final : public TextMetrics {
    public:
        explicit Metrics(NullCanvas& canvas) : _canvas(canvas) {}
        float Advance(char32_t c, std::string_view utf8, float fontSize, bool bold) override;
        float LineHeight(float fontSize) override { return fontSize * 1.25f; }
        float SpriteWidth(std::string_view picture, float fontSize) override;

    private:
        NullCanvas& _canvas;
    };

    void Record(DrawCall::Kind kind, std::string what, const Rect& rect, const ImageStyle& image, Color color);

    std::map<std::string, Vec2, std::less<>> _pictureSizes;
    std::set<std::string, std::less<>> _opaque;
    std::vector<DrawCall> _calls;
    std::vector<Rect> _clips;  // intersected, innermost last
    Metrics _metrics{*this};
    TextLayoutCache _layouts;
};

}  // namespace Engine
