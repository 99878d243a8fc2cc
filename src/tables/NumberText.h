// Parsing of the number texts of the global parameters. Both forms allow
// white space around the number and a leading sign; the decimal point is
// always a full stop, whatever the device's language.
#pragma once

#include <optional>
#include <string_view>

namespace Velkgame::Tables {

// Decimal digits in the signed 32-bit range.
std::optional<int> ParseIntegerText(std::string_view text);
// A finite single-precision decimal, with an optional exponent ("1.5e3").
std::optional<float> ParseDecimalText(std::string_view text);

}  // namespace Velkgame::Tables
