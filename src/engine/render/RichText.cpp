/*
 * Turns tagged text into spans of uniform style plus a list of link targets. Parse cuts the text
 * at angle brackets, giving plain stretches to Append and tag bodies to Apply. Apply changes the
 * counters and stacks of open elements, and Current reads them to style the next span. A tag that
 * Apply refuses stays in the text as written. Parse moves the result out at its end, so a Parser
 * serves for one text only.
 */
#include "render/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

#include "FloatChars.h"

namespace Engine {
namespace {

std::string Lower(std::string_view s)
{
    std::string out(s);
    // The unsigned char matters: tolower is undefined for the negative values that bytes of
    // non-ASCII text can have as plain char.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view Unquote(std::string_view v)
{
    // Takes off one matching pair only; the length check keeps a lone quote from counting as both
    // ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::optional<float> ParseFloat(std::string_view s)
{
    float value = 0;
    const auto [end, ec] = Engine::FloatFromChars(s.data(), s.data() + s.size(), value);
    // The number must use up the whole string, so "12px" is refused rather than read as 12.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<Color> ParseColor(std::string_view v)
{
    static constexpr std::array<std::pair<std::string_view, Color>, 10> Names{{
        {"black", {0, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}},
        {"purple", {0.63f, 0.13f, 0.94f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
    }};
    const std::string name = Lower(v);
    for (const auto& [n, c] : Names) {
        if (n == name) return c;
    }
    // Seven characters are a hash and three channels, leaving alpha at 1; nine include alpha.
    if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return std::nullopt;
    std::array<float, 4> channels{0, 0, 0, 1};
    // Each step reads two hex digits after the hash: "#FF8000" gives 255, 128 and 0, so about 1,
    // 0.5 and 0. A pair with only one valid digit stops early and fails the check on its end.
    for (std::size_t i = 0; i * 2 + 1 < v.size(); ++i) {
        unsigned value = 0;
        const char* first = v.data() + 1 + i * 2;
        const auto [end, ec] = std::from_chars(first, first + 2, value, 16);
        if (ec != std::errc() || end != first + 2) return std::nullopt;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// The parser's open elements; each closing tag pops its own kind.
class Parser {
public:
    Parser(const TextStyle& style) : _baseSize(style.fontSize), _baseColor(style.color), _baseBold(style.bold) {}

    RichText Parse(std::string_view text)
    {
        std::size_t pos = 0;
        while (pos < text.size()) {
            const std::size_t open = text.find('<', pos);
            if (open == std::string_view::npos) {
                Append(text.substr(pos));
                break;
            }
            Append(text.substr(pos, open - pos));
            const std::size_t close = text.find('>', open + 1);
            // A '<' without a '>' before the next '<' opens no tag.
            const std::size_t nextOpen = text.find('<', open + 1);
            // Apply must come last: it changes the parser's state, and its argument makes sense
            // only once a closing bracket is known to belong to this opening one.
            if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close) ||
                !Apply(text.substr(open + 1, close - open - 1))) {
                // Only the bracket becomes text and the scan goes on right behind it, so a valid
                // tag further along is still found. Append joins the pieces again when their style
                // is the same.
                Append("<");
                pos = open + 1;
                continue;
            }
            pos = close + 1;
        }
        return std::move(_result);
    }

private:
    bool Apply(std::string_view tag)
    {
        const std::size_t eq = tag.find('=');
        const std::string name = Lower(tag.substr(0, eq));
        // Split at the first equals sign, so a link target may hold more of them: "link=a?x=1" has
        // the value "a?x=1".
        const std::string_view value = eq == std::string_view::npos ? std::string_view() : Unquote(tag.substr(eq + 1));
        const bool hasValue = eq != std::string_view::npos;

        if (!hasValue) {
            if (name == "b") return ++_bold, true;
            if (name == "u") return ++_underline, true;
            if (name == "/b") return Pop(_bold);
            if (name == "/u") return Pop(_underline);
            if (name == "/color") return PopStack(_colors);
            if (name == "/size") return PopStack(_sizes);
            if (name == "/link") return PopStack(_links);
            return false;
        }
        if (name == "color") {
            const auto color = ParseColor(value);
            if (!color) return false;
            _colors.push_back(*color);
            return true;
        }
        if (name == "size") {
            const bool percent = !value.empty() && value.back() == '%';
            const auto number = ParseFloat(percent ? value.substr(0, value.size() - 1) : value);
            if (!number || *number <= 0) return false;
            // A percentage is of the base size, not of the enclosing element: with a base of 20,
            // 150% gives 30 even inside a size of 40.
            _sizes.push_back(percent ? _baseSize * *number / 100.0f : *number);
            return true;
        }
        if (name == "link") {
            if (value.empty()) return false;
            _result.links.emplace_back(value);
            // Spans refer to a link by its index in the result, starting at 0. The same target
            // opened twice gets two indices, so the two links stay apart.
            _links.push_back(static_cast<int>(_result.links.size()) - 1);
            return true;
        }
        if (name == "sprite") {
            int index = -1;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), index);
            if (ec != std::errc() || end != value.data() + value.size() || index < 0) return false;
            // A sprite has no closing tag; it becomes a span of its own with empty text and the
            // style in force here.
            TextSpan span = Current();
            span.sprite = index;
            _result.spans.push_back(std::move(span));
            return true;
        }
        return false;
    }

    // A closing tag with nothing open returns false, so Parse leaves it visible in the text.
    static bool Pop(int& count) { return count > 0 ? (--count, true) : false; }
    template <typename T>
    static bool PopStack(std::vector<T>& stack)
    {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    TextSpan Current() const
    {
        TextSpan span;
        span.fontSize = _sizes.empty() ? _baseSize : _sizes.back();
        span.color = _colors.empty() ? _baseColor : _colors.back();
        // A style that is bold from the start stays bold, as closing tags lower only the counter.
        span.bold = _baseBold || _bold > 0;
        span.underline = _underline > 0;
        span.link = _links.empty() ? -1 : _links.back();
        return span;
    }

    void Append(std::string_view text)
    {
        if (text.empty()) return;
        TextSpan style = Current();
        if (!_result.spans.empty()) {
            TextSpan& last = _result.spans.back();
            // Text of the same style extends the last span, so a refused bracket does not split a
            // sentence. A sprite's span is never extended; text after it starts a new one.
            if (last.sprite < 0 && last.fontSize == style.fontSize && last.color == style.color &&
                last.bold == style.bold && last.underline == style.underline && last.link == style.link) {
                last.text += text;
                return;
            }
        }
        style.text = text;
        _result.spans.push_back(std::move(style));
    }

    float _baseSize;
    Color _baseColor;
    bool _baseBold;
    int _bold = 0, _underline = 0;
    std::vector<Color> _colors;
    std::vector<float> _sizes;
    std::vector<int> _links;
    RichText _result;
};

}  // namespace

RichText ParseRichText(std::string_view text, const TextStyle& style) { return Parser(style).Parse(text); }

}  // namespace Engine
