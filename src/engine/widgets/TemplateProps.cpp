/*
 * Reads typed values out of a JSON object. Each getter goes through Raw, takes the fallback when
 * the key is missing or null, and calls Fail, which throws, when the value has the wrong type.
 * Style builds on these getters to layer single keys over a named theme style.
 */
#include "widgets/TemplateProps.h"

#include "widgets/Theme.h"

namespace Engine::UI {
namespace {

// One shared null lets Raw return a reference for a missing key, and makes missing and null look
// the same to the getters.
const nlohmann::json& Null()
{
    static const nlohmann::json null;
    return null;
}

}  // namespace

const nlohmann::json& TemplateProps::Raw(std::string_view key) const
{
    auto it = _json.find(key);
    return it == _json.end() ? Null() : *it;
}

void TemplateProps::Fail(std::string_view key, std::string_view expected) const
{
    throw TemplateError(_owner + "." + std::string(key) + ": expected " + std::string(expected));
}

std::string TemplateProps::String(std::string_view key, std::string fallback) const
{
    const auto& v = Raw(key);
    if (v.is_null()) return fallback;
    if (!v.is_string()) Fail(key, "a string");
    return v.get<std::string>();
}

float TemplateProps::Number(std::string_view key, float fallback) const
{
    const auto& v = Raw(key);
    if (v.is_null()) return fallback;
    if (!v.is_number()) Fail(key, "a number");
    return v.get<float>();
}

int TemplateProps::Integer(std::string_view key, int fallback) const
{
    const auto& v = Raw(key);
    if (v.is_null()) return fallback;
    // Stricter than Number: 3 passes, while 3.0 is stored as a float and fails.
    if (!v.is_number_integer()) Fail(key, "an integer");
    return v.get<int>();
}

bool TemplateProps::Bool(std::string_view key, bool fallback) const
{
    const auto& v = Raw(key);
    if (v.is_null()) return fallback;
    if (!v.is_boolean()) Fail(key, "true or false");
    return v.get<bool>();
}

Vec2 TemplateProps::Vector(std::string_view key, Vec2 fallback) const
{
    const auto& v = Raw(key);
    if (v.is_null()) return fallback;
    // The checks run left to right, so the elements are indexed only once the value is known to be
    // an array of two.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) Fail(key, "[x, y]");
    return {v[0].get<float>(), v[1].get<float>()};
}

Color TemplateProps::ColorValue(std::string_view key, Color fallback) const
{
    const auto& v = Raw(key);
    if (v.is_null()) return fallback;
    // A value that is not a string and a string that does not parse both end up empty, so one
    // message covers them.
    const std::optional<Color> color = v.is_string() ? ParseColor(v.get<std::string>()) : std::nullopt;
    if (!color) Fail(key, R"(a colour "#RRGGBB", "#RRGGBBAA" or "@name" of the theme)");
    return *color;
}

TextStyle TemplateProps::Style(TextStyle style) const
{
    if (Has("style")) {
        const std::string name = String("style");
        const TextStyle* named = Theme::Current().FindTextStyle(name);
        if (!named) Fail("style", "a text style of the theme (\"" + name + "\" is not one)");
        // The theme's style replaces the one passed in as a whole; the keys below then change
        // single fields. A named style of size 24 with "fontSize" 30 comes out at 30 and keeps its
        // other fields.
        style = *named;
    }
    style.fontSize = Number("fontSize", style.fontSize);
    style.color = ColorValue("color", style.color);
    style.bold = Bool("bold", style.bold);
    style.wrap = Bool("wrap", style.wrap);
    style.lineSpacing = Number("lineSpacing", style.lineSpacing);
    style.outlineColor = ColorValue("outline", style.outlineColor);
    style.outlineWidth = Number("outlineWidth", style.outlineWidth);
    style.spriteSheet = String("spriteSheet", style.spriteSheet);
    // Has is true for an explicit null as well, so "align": null reads as an empty string and
    // fails, whereas null for "fontSize" or "bold" keeps the current value. The same goes for
    // "valign".
    if (Has("align")) {
        const std::string align = String("align");
        if (align == "left") style.align = TextStyle::Align::Left;
        else if (align == "center")
            style.align = TextStyle::Align::Center;
        else if (align == "right")
            style.align = TextStyle::Align::Right;
        else
            Fail("align", R"("left", "center" or "right")");
    }
    if (Has("valign")) {
        const std::string valign = String("valign");
        if (valign == "top") style.valign = TextStyle::VAlign::Top;
        else if (valign == "middle")
            style.valign = TextStyle::VAlign::Middle;
        else if (valign == "bottom")
            style.valign = TextStyle::VAlign::Bottom;
        else
            Fail("valign", R"("top", "middle" or "bottom")");
    }
    return style;
}

}  // namespace Engine::UI
