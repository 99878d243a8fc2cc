/*
 * Turns marked-up text into placed runs, sprites and link boxes. LayoutRichText parses the text to
 * spans, Atomise measures them character by character, BreakLines cuts the atoms into index
 * ranges, and two passes over those ranges then size the lines and place their pieces. Atoms point
 * back into their span by index and byte offsets, so the parsed text has to outlive them.
 * TextLayoutCache sits in front and runs all this only for a key it does not hold.
 */
#include "render/TextLayouter.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "render/RichText.h"
#include "render/Utf8.h"

namespace Engine {
namespace {

// One character or sprite of the text, the unit of line breaking.
struct Atom {
    int span = 0;
    // A half-open range; it stays 0, 0 for a sprite, which has no text.
    std::size_t begin = 0, end = 0;  // bytes in the span's text
    char32_t c = 0;
    float width = 0;
    bool space = false, wide = false, sprite = false, newline = false;
};

std::vector<Atom> Atomise(const RichText& rich, const TextStyle& style, TextMetrics& metrics)
{
    std::vector<Atom> atoms;
    for (int s = 0; s < static_cast<int>(rich.spans.size()); ++s) {
        const TextSpan& span = rich.spans[static_cast<std::size_t>(s)];
        if (span.sprite >= 0) {
            Atom atom;
            atom.span = s;
            atom.sprite = true;
            atom.width = metrics.SpriteWidth(InlineSpritePicture(style, span.sprite), span.fontSize);
            atoms.push_back(atom);
            continue;
        }
        const std::string_view text = span.text;
        for (std::size_t pos = 0; pos < text.size();) {
            Atom atom;
            atom.span = s;
            atom.begin = pos;
            atom.c = Utf8::Next(text, pos);
            atom.end = pos;
            // Next has already moved pos, so skipping is enough, and "\r\n" counts as one line
            // break.
            if (atom.c == U'\r') continue;
            atom.newline = atom.c == U'\n';
            atom.space = atom.c == U' ' || atom.c == U'\t';
            atom.wide = Utf8::IsWide(atom.c);
            // A newline keeps width 0 and its metrics are never asked for.
            if (!atom.newline)
                atom.width =
                    metrics.Advance(atom.c, text.substr(atom.begin, atom.end - atom.begin), span.fontSize, span.bold);
            atoms.push_back(atom);
        }
    }
    return atoms;
}

bool IsLatinLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0x24F);
}

// Whether a line may break between atoms i-1 and i.
bool BreakableBefore(const std::vector<Atom>& atoms, std::size_t i)
{
    // Needs i >= 1; BreakLines asks only for atoms after the line's first.
    const Atom& prev = atoms[i - 1];
    const Atom& cur = atoms[i];
    // A break falls after a run of spaces, not before it, so the spaces stay on the old line,
    // where they can be trimmed.
    if (cur.space || prev.newline) return false;
    if (prev.space) return true;
    // After the hyphen of a compound word ("Limited-|time"), not a minus sign.
    if (prev.c == U'-' && i >= 2 && IsLatinLetter(atoms[i - 2].c) && IsLatinLetter(cur.c)) return true;
    // Tested before the wide rule below, which would otherwise allow a break between an ideograph
    // and the full stop after it.
    if (!cur.sprite && Utf8::IsClosingPunctuation(cur.c)) return false;
    return prev.wide || cur.wide || prev.sprite || cur.sprite;
}

struct LineRange {
    std::size_t begin, end;
};

// Greedy breaking: atoms are added until one does not fit, then the line ends at the last allowed
// break. With widths of 10 and maxWidth 50, "aa bbb" overflows at the last b (50 + 10), so the
// line ends before the first b and "bb" is carried over with x = 20. Newline atoms belong to no
// range.
std::vector<LineRange> BreakLines(const std::vector<Atom>& atoms, float maxWidth)
{
    std::vector<LineRange> lines;
    std::size_t start = 0, lastBreak = 0;
    float x = 0;
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        const Atom& atom = atoms[i];
        if (atom.newline) {
            lines.push_back({start, i});
            start = i + 1;
            x = 0;
            lastBreak = 0;
            continue;
        }
        if (i > start && BreakableBefore(atoms, i)) lastBreak = i;
        // Spaces never wrap: they hang past the edge and are trimmed.
        if (!atom.space && i > start && x + atom.width > maxWidth) {
            // A lastBreak that is not past start, such as the reset value 0, means the line has no
            // break, so the word is cut right before atom i.
            const std::size_t end = lastBreak > start ? lastBreak : i;
            lines.push_back({start, end});
            start = end;
            lastBreak = 0;
            x = 0;
            // The atoms between the break and i were already measured on the old line; x has to
            // count them again on the new one.
            for (std::size_t k = start; k < i; ++k) x += atoms[k].width;
            // The carried word alone is still too wide: break inside it.
            if (i > start && x + atom.width > maxWidth) {
                lines.push_back({start, i});
                start = i;
                x = 0;
            }
        }
        x += atom.width;
    }
    // Runs even when nothing is left, so text ending in a newline gets an empty last line and the
    // result holds at least one range.
    lines.push_back({start, atoms.size()});
    return lines;
}

float AlignFactor(TextStyle::Align a)
{
    return a == TextStyle::Align::Left ? 0.f : a == TextStyle::Align::Center ? 0.5f : 1.f;
}
float AlignFactor(TextStyle::VAlign a)
{
    return a == TextStyle::VAlign::Top ? 0.f : a == TextStyle::VAlign::Middle ? 0.5f : 1.f;
}

}  // namespace

std::shared_ptr<const TextLayout> LayoutRichText(std::string_view richText, const TextStyle& style, Vec2 box,
                                                 TextMetrics& metrics)
{
    auto layout = std::make_shared<TextLayout>();
    layout->style = style;
    const RichText rich = ParseRichText(richText, style);
    const std::vector<Atom> atoms = Atomise(rich, style, metrics);
    if (atoms.empty()) return layout;

    // With wrapping off or no box width, nothing exceeds infinity and only newlines break lines.
    const float maxWidth = style.wrap && box.x > 0 ? box.x : std::numeric_limits<float>::infinity();
    const std::vector<LineRange> ranges = BreakLines(atoms, maxWidth);
    auto spanOf = [&](const Atom& a) -> const TextSpan& { return rich.spans[static_cast<std::size_t>(a.span)]; };

    // Line extents first: alignment needs the widest line and the total height.
    std::vector<std::size_t> trimmedEnds;
    float y = 0;
    for (const LineRange& range : ranges) {
        std::size_t end = range.end;
        while (end > range.begin && atoms[end - 1].space) --end;
        // Kept in step with ranges, so the placing pass below can look it up by line number.
        trimmedEnds.push_back(end);
        TextLine line;
        line.top = y;
        for (std::size_t i = range.begin; i < end; ++i) line.width += atoms[i].width;
        // Height is taken over the untrimmed range: trailing spaces add no width, but a large one
        // still makes the line taller.
        for (std::size_t i = range.begin; i < range.end; ++i) {
            line.height = std::max(line.height, metrics.LineHeight(spanOf(atoms[i]).fontSize));
        }
        // An empty line has no atoms to measure and takes the height of the label's own font.
        if (line.height == 0) line.height = metrics.LineHeight(style.fontSize);
        y += line.height * style.lineSpacing;
        layout->lines.push_back(line);
        layout->size.x = std::max(layout->size.x, line.width);
    }
    // Line spacing separates lines but is not added below the last one: two lines of 20 with
    // spacing 1.5 make 50, not 60.
    layout->size.y = layout->lines.back().top + layout->lines.back().height;

    const float boxWidth = box.x > 0 ? box.x : layout->size.x;
    // Text 40 high in a box of 100 moves down by 60 * 0.5 = 30 when centred. Text taller than the
    // box gives a negative offset and sticks out at the top unless aligned there.
    const float yOffset = box.y > 0 ? (box.y - layout->size.y) * AlignFactor(style.valign) : 0;
    for (std::size_t l = 0; l < ranges.size(); ++l) {
        TextLine& line = layout->lines[l];
        line.top += yOffset;
        float x = (boxWidth - line.width) * AlignFactor(style.align);
        // Pieces of different sizes on one line share this bottom edge.
        const float bottom = line.top + line.height;
        for (std::size_t i = ranges[l].begin; i < trimmedEnds[l];) {
            const Atom& first = atoms[i];
            const TextSpan& span = spanOf(first);
            const float lineHeight = metrics.LineHeight(span.fontSize);
            std::size_t j = i + 1;
            float width = first.width;
            if (first.sprite) {
                // The sprite is fontSize high and centred in its own line height: with 24 and 20
                // it starts 2 below the top of that band.
                layout->sprites.push_back(
                    {span.sprite, {x, bottom - lineHeight + (lineHeight - span.fontSize) / 2, width, span.fontSize}});
            } else {
                while (j < trimmedEnds[l] && atoms[j].span == first.span && !atoms[j].sprite) width += atoms[j++].width;
                TextRun run;
                // The atoms of a run come from one span in order, so a single substring covers
                // them.
                run.text = span.text.substr(first.begin, atoms[j - 1].end - first.begin);
                run.box = {x, bottom - lineHeight, width, lineHeight};
                run.fontSize = span.fontSize;
                run.color = span.color;
                run.bold = span.bold;
                run.underline = span.underline;
                layout->runs.push_back(std::move(run));
            }
            if (span.link >= 0) {
                TextLink* last = layout->links.empty() ? nullptr : &layout->links.back();
                const std::string& id = rich.links[static_cast<std::size_t>(span.link)];
                // Neighbouring pieces of the same link on one line make one box.
                if (last && last->id == id && last->box.y == line.top && last->box.x + last->box.w == x) {
                    last->box.w += width;
                } else {
                    layout->links.push_back({id, {x, line.top, width, line.height}});
                }
            }
            x += width;
            i = j;
        }
    }
    return layout;
}

// Hashes only part of the style. Keys that differ elsewhere, such as in colour, share a hash and
// are told apart by Key's operator==, which compares every field.
std::size_t TextLayoutCache::KeyHash::operator()(const Key& key) const
{
    std::size_t h = std::hash<std::string>()(key.text);
    auto mix = [&h](float v) { h ^= std::hash<float>()(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(key.style.fontSize);
    mix(key.box.x);
    mix(key.box.y);
    mix(static_cast<float>(key.style.align) * 3 + static_cast<float>(key.style.valign));
    return h;
}

std::shared_ptr<const TextLayout> TextLayoutCache::Get(std::string_view richText, const TextStyle& style, Vec2 box,
                                                       TextMetrics& metrics)
{
    // The metrics are not part of the key, so one cache has to be used with one set of metrics, or
    // cleared when they change.
    Key key{std::string(richText), style, box};
    if (auto* cached = _cache.Get(key)) return *cached;
    ++_layoutCount;
    return _cache.Put(key, LayoutRichText(richText, style, box, metrics));
}

}  // namespace Engine
