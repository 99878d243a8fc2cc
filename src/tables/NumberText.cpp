/*
 * Turns the text of a table cell into a number, or into nullopt when any part of it is not one.
 * Both public parsers go through one template, which trims blanks, drops a leading plus and
 * requires from_chars to use up all that remains. The decimal parser then also refuses values that
 * are not finite.
 */
#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "FloatChars.h"

namespace Velkgame::Tables {
namespace {

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view blanks = " \t\n\v\f\r";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// from_chars takes a minus but no plus sign.
std::string_view DropPlus(std::string_view text)
{
    // "+5" becomes "5", but "+-5" keeps its plus and so fails in from_chars instead of being read
    // as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text)
{
    text = DropPlus(Trim(text));
    if (text.empty()) return std::nullopt;
    Number value{};
    const char* last = text.data() + text.size();
    std::from_chars_result read{};
    if constexpr (std::is_floating_point_v<Number>) {
        read = Engine::FloatFromChars(text.data(), last, value);
    } else {
        read = std::from_chars(text.data(), last, value);
    }
    // from_chars stops quietly at the first character it cannot use: "12abc" reads 12 with ptr at
    // the "a", so only the ptr test refuses it. A number out of range shows in ec.
    if (read.ec != std::errc{} || read.ptr != last) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ParseIntegerText(std::string_view text) { return ParseWhole<int>(text); }

std::optional<float> ParseDecimalText(std::string_view text)
{
    // "inf" and "nan" are accepted by from_chars but are no configuration value.
    std::optional<float> value = ParseWhole<float>(text);
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

}  // namespace Velkgame::Tables
