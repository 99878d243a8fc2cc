/*
 * Works on an SVG's root tag as plain text, without an XML parser: RootTag finds its bounds,
 * Attribute picks out quoted values, and SvgSize turns them into a size. StretchedSvg starts from
 * that size, rewrites the sizing attributes in a copy of the tag and splices it back between the
 * unchanged text before and after it. The string views passed between these steps point into the
 * text they were cut from and are valid only as long as it is.
 */
#include "SvgSize.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <utility>

#include "FloatChars.h"

namespace Engine::Sdl {
namespace {

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The value of attribute `name` in the tag text, unquoted; null when absent.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name)
{
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || !IsSpace(tag[at - 1])) continue;  // "stroke-width" is not "width"
        std::size_t i = at + name.size();
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        // The name was the start of a longer one or a word inside a value, so the search goes on.
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
        const std::size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        // The result is a view into `tag` itself; Drop relies on that to work out where the
        // attribute lies.
        return tag.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

// A positive length in pixels: "100", "100.5", "100px".
std::optional<float> Pixels(std::string_view value)
{
    while (!value.empty() && IsSpace(value.front())) value.remove_prefix(1);
    while (!value.empty() && IsSpace(value.back())) value.remove_suffix(1);
    float number = 0;
    const auto [rest, error] = FloatFromChars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || number <= 0) return std::nullopt;
    const std::string_view unit(rest, static_cast<std::size_t>(value.data() + value.size() - rest));
    // "100%", "10em" and "100 px" end here: what follows the number must be nothing or exactly
    // "px".
    if (!unit.empty() && unit != "px") return std::nullopt;
    return number;
}

// The width and height of "min-x min-y width height" (spaces or commas).
std::optional<Vec2> ViewBoxSize(std::string_view value)
{
    std::array<float, 4> numbers{};
    const char* p = value.data();
    const char* end = value.data() + value.size();
    // All four numbers must parse, though the first two are then dropped: "0,0,128,64" gives 128 x
    // 64. Text after the fourth is ignored.
    for (float& n : numbers) {
        while (p < end && (IsSpace(*p) || *p == ',')) ++p;
        const auto [next, error] = FloatFromChars(p, end, n);
        if (error != std::errc()) return std::nullopt;
        p = next;
    }
    if (numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
    return Vec2{numbers[2], numbers[3]};
}

// Where the root element's tag starts ("<svg") and ends ('>'); npos when
// there is none.
std::pair<std::size_t, std::size_t> RootTag(std::string_view svgText)
{
    // The name must be followed by a space or '>', so an element such as "<svgfoo" is passed over.
    std::size_t start = svgText.find("<svg");
    while (start != std::string_view::npos && start + 4 < svgText.size() && !IsSpace(svgText[start + 4]) &&
           svgText[start + 4] != '>') {
        start = svgText.find("<svg", start + 4);
    }
    if (start == std::string_view::npos) return {std::string_view::npos, std::string_view::npos};
    const std::size_t close = svgText.find('>', start);
    if (close == std::string_view::npos) return {std::string_view::npos, std::string_view::npos};
    // A self-closing root ("<svg/>") ends before its slash.
    return {start, close > start && svgText[close - 1] == '/' ? close - 1 : close};
}

// Removes attribute `name` (with the space before it) from the tag text.
void Drop(std::string& tag, std::string_view name)
{
    const std::optional<std::string_view> value = Attribute(tag, name);
    if (!value) return;
    const std::size_t valueEnd = static_cast<std::size_t>(value->data() - tag.data()) + value->size() + 1;
    // In `<svg width="10" height="20"` the value starts at 12, so valueEnd is 15; the name is
    // found backwards at 5 and the space moves `from` to 4, which leaves `<svg height="20"`.
    std::size_t from = tag.rfind(name, static_cast<std::size_t>(value->data() - tag.data()));
    while (from > 0 && IsSpace(tag[from - 1])) --from;
    tag.erase(from, valueEnd - from);
}

}  // namespace

std::optional<Vec2> SvgSize(std::string_view svgText)
{
    const auto [start, close] = RootTag(svgText);
    if (start == std::string_view::npos) return std::nullopt;
    const std::string_view tag = svgText.substr(start, close - start);
    const auto width = Attribute(tag, "width"), height = Attribute(tag, "height");
    const auto viewBox = Attribute(tag, "viewBox");
    const std::optional<Vec2> box = viewBox ? ViewBoxSize(*viewBox) : std::nullopt;
    // A missing width or height is the viewBox's; a present one must be usable.
    const std::optional<float> w = width ? Pixels(*width) : box ? std::optional<float>(box->x) : std::nullopt;
    // Each side falls back on its own: width="100" with a viewBox of 200 x 50 and no height gives
    // 100 x 50, not a height scaled to match. A height of "100%" gives no size even when there is
    // a viewBox.
    const std::optional<float> h = height ? Pixels(*height) : box ? std::optional<float>(box->y) : std::nullopt;
    if (!w || !h) return std::nullopt;
    return Vec2{*w, *h};
}

std::string StretchedSvg(std::string_view svgText, int width, int height)
{
    // The size has to be read before the attributes it comes from are dropped. Finding one also
    // proves that there is a root tag, so the bounds below need no check.
    const std::optional<Vec2> natural = SvgSize(svgText);
    if (!natural) return {};
    const auto [start, close] = RootTag(svgText);
    std::string tag(svgText.substr(start, close - start));
    for (std::string_view name : {"width", "height", "preserveAspectRatio"}) Drop(tag, name);
    // Without a viewBox the new width and height would resize the canvas but not scale the
    // drawing. A 100 x 50 picture gets "0 0 100 50", which maps its old area onto the new one.
    if (!Attribute(tag, "viewBox")) {
        char box[64];
        std::snprintf(box, sizeof box, " viewBox=\"0 0 %g %g\"", static_cast<double>(natural->x),
                      static_cast<double>(natural->y));
        tag += box;
    }
    // The old attributes were dropped above because an XML element may not carry the same
    // attribute twice.
    tag += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" preserveAspectRatio=\"none\"";
    std::string text(svgText.substr(0, start));
    text += tag;
    // The rest begins with the tag's own '>' or "/>", which the copied tag left out, so the new
    // attributes land inside the element.
    text += svgText.substr(close);
    return text;
}

}  // namespace Engine::Sdl
