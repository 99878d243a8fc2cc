/*
 * Holds the one current theme, resolves colour texts and style names against it, and loads a new
 * theme from JSON. ParseColor sends "#" texts to the hex parser and "@" texts to the current
 * theme's colour map. Load depends on that shared state: it puts the new colours in place before
 * it reads the styles, and restores the earlier theme if a step throws.
 */
#include "widgets/Theme.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "Log.h"
#include "Resources.h"
#include "StaticState.h"
#include "widgets/TemplateProps.h"

namespace Engine::UI {
namespace {

Theme& Storage()
{
    static Theme theme;
    // Being the initialiser of a static, the registration runs once, on the first call, however
    // often Storage() is used.
    [[maybe_unused]] static const bool registered = (StaticState::Register([] { Storage() = Theme{}; }), true);
    return theme;
}

std::optional<Color> ParseHex(std::string_view hex)
{
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 1, so six digits give an opaque colour: "FF8000" becomes 1, about 0.502, 0
    // and 1.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        unsigned value = 0;
        const char* begin = hex.data() + i * 2;
        auto [end, ec] = std::from_chars(begin, begin + 2, value, 16);
        // from_chars stops at the first character that is no hex digit and still reports success:
        // "1G" yields 1. Comparing `end` rejects such half-read pairs.
        if (ec != std::errc{} || end != begin + 2) return std::nullopt;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text)
{
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    if (text.starts_with('@')) return Theme::Current().FindColor(text.substr(1));
    return std::nullopt;
}

const Theme& Theme::Current() { return Storage(); }

void Theme::Set(Theme theme) { Storage() = std::move(theme); }

std::optional<Color> Theme::FindColor(std::string_view name) const
{
    auto it = colors.find(name);
    if (it == colors.end()) return std::nullopt;
    return it->second;
}

// The pointer leads into this theme's map, so one taken from Current() must not be kept across Set
// or Load.
const TextStyle* Theme::FindTextStyle(std::string_view name) const
{
    auto it = textStyles.find(name);
    return it == textStyles.end() ? nullptr : &it->second;
}

bool Theme::Load(std::string_view resourcePath)
{
    const std::optional<std::string> text = Resources::LoadText(resourcePath);
    if (!text) {
        Log::Write(LogLevel::Error, "[UITheme] cannot find the theme " + std::string(resourcePath));
        return false;
    }
    // A full copy, because the current theme is overwritten below before the styles have been
    // read.
    const Theme previous = Current();
    try {
        const nlohmann::json json = nlohmann::json::parse(*text);
        Theme theme;
        const nlohmann::json colors = json.value("colors", nlohmann::json::object());
        const nlohmann::json styles = json.value("textStyles", nlohmann::json::object());
        for (const auto& [name, value] : colors.items()) {
            // Only literal colours are accepted here. An "@name" would be looked up in the theme
            // that is being replaced.
            const std::optional<Color> color = value.is_string() && value.get<std::string>().starts_with('#')
                                                   ? ParseColor(value.get<std::string>())
                                                   : std::nullopt;
            if (!color) throw TemplateError("colors." + name + R"(: expected "#RRGGBB" or "#RRGGBBAA")");
            theme.colors[name] = *color;
        }
        // The colours take effect first, so the styles can name them.
        Set(theme);
        // Set received a copy, so `theme` still holds its colours while the styles are added to
        // it.
        for (const auto& [name, value] : styles.items()) {
            theme.textStyles[name] = TemplateProps(value, "textStyles." + name).Style();
        }
        Set(std::move(theme));
    } catch (const std::exception& error) {
        Set(previous);
        Log::Write(LogLevel::Error, "[UITheme] malformed theme " + std::string(resourcePath) + ": " + error.what());
        return false;
    }
    return true;
}

}  // namespace Engine::UI
