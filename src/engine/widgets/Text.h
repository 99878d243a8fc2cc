// A text label: rich text (bold, colours, sizes, inline icons, links) laid
// out in the object's rectangle. The layout is kept and made again only when
// the text, the style or the rectangle's size changes; links are hit-tested
// against it.
#pragma once

#include <memory>
#include <string>

#include "Strings.h"
#include "render/Canvas.h"
#include "render/TextLayout.h"
#include "widgets/Graphic.h"

namespace Engine::UI {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    // The text shown: a "$key" is looked up in the current language, so a
    // change of language lays the label out again.
    const std::string& text() const { return Strings::Shown(_text); }
    void SetText(std::string text) { _text = std::move(text); }
    // The label's look; `style.color` is the text colour, while the alpha
    // of `color` and of the groups above fades the whole label.
    TextStyle style;

    // The layout for the current text, style and rectangle. Before the label
    // was drawn (or on a headless run) it is measured with approximate
    // metrics, so link tests and sizes work without a renderer.
    std::shared_ptr<const TextLayout> Layout() const;
    // The id of the link under a screen point, or null.
    const std::string* LinkAt(Vec2 screenPoint) const;

    void Draw(Canvas& canvas) override;

private:
    struct LayoutKey {
        std::string text;
        TextStyle style;
        Vec2 box;
        const Canvas* canvas = nullptr;
        float textScale = 1;
        bool operator==(const LayoutKey&) const = default;
    };
    LayoutKey KeyFor(const RectFrame& frame, const Canvas* canvas) const;
    std::shared_ptr<const TextLayout> LayoutWith(Canvas& canvas, const RectFrame& frame) const;

    std::string _text;
    mutable LayoutKey _key;
    mutable std::shared_ptr<const TextLayout> _layout;
};

}  // namespace Engine::UI
