/*
 * Turns a double into text in three ways: General keeps a number of significant digits, Fixed a
 * number of decimals, and Custom fills a pattern with the rounded whole number. NaN and the
 * infinities leave each of them early as words, so the digit code sees finite values only. General
 * and Custom share ToScientificDigits, which lets printf round and hands back bare digits with a
 * decimal exponent. Custom then rounds a second time, halves away from zero, while Fixed leaves
 * its rounding to printf.
 */
#include "format/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace Velkgame::Core {
namespace {

// C#'s custom formats work on the value cut to this many significant digits.
constexpr int CustomFormatDigits = 15;

std::optional<std::string> NonFinite(double value)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return std::nullopt;
}

// A non-negative finite value as d0.d1d2... x 10^exponent, rounded to
// `significant` digits. printf rounds the exact binary value, ties to even.
struct ScientificDigits {
    std::string digits;
    int exponent = 0;
};

ScientificDigits ToScientificDigits(double magnitude, int significant)
{
    // Besides the digits, 16 characters cover the point, the exponent (at most five, as in
    // "e-324") and the terminator.
    std::string text(static_cast<std::size_t>(significant) + 16, '\0');
    const int length = std::snprintf(text.data(), text.size(), "%.*e", significant - 1, magnitude);
    text.resize(static_cast<std::size_t>(length));
    const std::size_t e = text.find('e');
    ScientificDigits result;
    result.exponent = std::atoi(text.c_str() + e + 1);
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') result.digits.push_back(text[i]);
    }
    return result;
}

// Adds one to a text of decimal digits.
void IncrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // Reached when every digit was 9 or there were none: "99" becomes "100" and "" becomes "1".
    digits.insert(digits.begin(), '1');
}

// The digits of |value| rounded to a whole number the way custom formats
// round; empty for zero.
std::string WholeDigitsForCustom(double value)
{
    const ScientificDigits d = ToScientificDigits(std::fabs(value), CustomFormatDigits);
    const int integerDigits = d.exponent + 1;
    std::string whole;
    bool roundUp = false;
    if (integerDigits >= CustomFormatDigits) {
        whole = d.digits + std::string(static_cast<std::size_t>(integerDigits - CustomFormatDigits), '0');
    } else if (integerDigits >= 0) {
        // 1234.5 has four integer digits, so whole is "1234" and the next digit, 5, rounds it to
        // "1235". For 0.5 whole starts empty and grows to "1"; 0.05 has integerDigits -1 and skips
        // both branches.
        whole = d.digits.substr(0, static_cast<std::size_t>(integerDigits));
        roundUp = d.digits[static_cast<std::size_t>(integerDigits)] >= '5';
    }
    if (roundUp) IncrementDigits(whole);
    if (std::all_of(whole.begin(), whole.end(), [](char c) { return c == '0'; })) whole.clear();
    return whole;
}

}  // namespace

std::string NumberFormat::General(double value, int precision)
{
    if (auto text = NonFinite(value)) return *text;
    if (value == 0) return std::signbit(value) ? "-0" : "0";

    ScientificDigits d = ToScientificDigits(std::fabs(value), std::max(precision, 1));
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();

    std::string text = value < 0 ? "-" : "";
    // The exponent is read after rounding: 999.9 at precision 3 becomes 1.00 x 10^3 and prints as
    // "1E+03".
    if (d.exponent >= precision || d.exponent < -4) {
        text.push_back(d.digits[0]);
        if (d.digits.size() > 1) text.append(".").append(d.digits, 1);
        char exponent[16];
        std::snprintf(exponent, sizeof exponent, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
        return text.append(exponent);
    }
    if (d.exponent < 0) {
        // 0.0012 has exponent -3, so two zeros go between the point and "12".
        return text.append("0.").append(static_cast<std::size_t>(-d.exponent - 1), '0').append(d.digits);
    }
    const auto integerDigits = static_cast<std::size_t>(d.exponent) + 1;
    // Trimmed zeros are put back here: 1200 arrives as "12" with four integer digits.
    if (d.digits.size() <= integerDigits) return text.append(d.digits).append(integerDigits - d.digits.size(), '0');
    return text.append(d.digits, 0, integerDigits).append(".").append(d.digits, integerDigits);
}

std::string NumberFormat::Fixed(double value, int decimals)
{
    if (auto text = NonFinite(value)) return *text;
    decimals = std::max(decimals, 0);
    // Room for the 309 integer digits of the largest double, sign and point.
    std::string text(static_cast<std::size_t>(decimals) + 320, '\0');
    const int length = std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return text;
}

std::string NumberFormat::Custom(double value, std::string_view pattern)
{
    if (auto text = NonFinite(value)) return *text;

    const std::size_t first = pattern.find_first_of("0#");
    std::string whole = WholeDigitsForCustom(value);
    // A value that rounds to zero loses its minus: -0.4 gives an empty whole.
    std::string text = (!whole.empty() && value < 0) ? "-" : "";
    if (first == std::string_view::npos) return text + std::string(pattern);

    const std::size_t last = pattern.find_last_of("0#");
    const auto placeholders = pattern.substr(first, last - first + 1);
    const auto minDigits = static_cast<std::size_t>(std::count(placeholders.begin(), placeholders.end(), '0'));
    // Zeros in the pattern set the least width: 7 under "00" gives "07", while 0 under "#" gives
    // no digits.
    if (whole.size() < minDigits) whole.insert(0, minDigits - whole.size(), '0');
    return text + std::string(pattern.substr(0, first)) + whole + std::string(pattern.substr(last + 1));
}

}  // namespace Velkgame::Core
