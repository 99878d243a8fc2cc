// The C# number formats the game's texts are written with, in one place so
// every screen shows numbers the same way. Culture-invariant: the decimal
// point is a full stop, there is no digit grouping, and NaN and the
// infinities read "NaN", "Infinity" and "-Infinity".
//
// Rounding, as C# (.NET Core 3.0 and later) does it:
// - General and Fixed are standard formats: they round the exact binary
//   value of the double to the nearest representable result; an exact tie
//   goes to the even digit (2.5 with Fixed 0 gives "2").
// - Custom patterns ("0", "00", " #") first take the value to 15 significant
//   digits, then round that digit text half away from zero (2.5 gives "3",
//   -2.5 gives "-3"). A result that rounds to zero carries no minus sign.
//
//   NumberFormat::General(1.23456, 4)        -> "1.235"      {0:G4}
//   NumberFormat::General(10000, 4)          -> "1E+04"
//   NumberFormat::Custom(7, "00")            -> "07"         {0:00}
//   NumberFormat::Custom(0, " #") + "%"      -> " %"         {0: #}%
//   NumberFormat::Fixed(0.5, 2)              -> "0.50"       {0:F2}
#pragma once

#include <string>
#include <string_view>

namespace Velkgame::Core {

class NumberFormat {
public:
    NumberFormat() = delete;

    // "G<precision>" (precision >= 1): at most `precision` significant
    // digits, trailing zeros dropped; exponent form "d.dddE+XX" when the
    // rounded value's decimal exponent is >= precision or <= -5.
    static std::string General(double value, int precision);

    // "F<decimals>" (decimals >= 0): exactly that many decimals.
    static std::string Fixed(double value, int decimals);

    // A custom integer pattern: literal text around one run of the digit
    // placeholders '0' (a digit always shown) and '#' (a digit shown only
    // when significant). The value is rounded to a whole number; the number
    // of '0's is the least number of digits. The minus sign goes in front of
    // the whole text ("- 5" for -5 with " #"). Only '0' and '#' are special
    // in the pattern; it may not contain '.', ',', '%', ';', 'E', quotes or
    // backslashes, which C# would give other meanings.
    static std::string Custom(double value, std::string_view pattern);
};

}  // namespace Velkgame::Core
