// The C# number formats: significant digits and the switch to exponent
// form, fixed decimals, custom whole-number patterns, and the two rounding
// rules (standard formats: exact value, ties to even; custom patterns:
// 15 significant digits, then halves away from zero).
#include "format/NumberFormat.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using Velkgame::Core::NumberFormat;

struct GeneralCase {
    double value;
    int precision;
    const char* text;
};

TEST(NumberFormatTest, GeneralKeepsSignificantDigitsAndSwitchesToExponentForm)
{
    const GeneralCase cases[] = {
        {1.234, 4, "1.234"},
        {1.23456789, 4, "1.235"},
        {2500, 4, "2500"},
        {9999.4, 4, "9999"},
        {10000, 4, "1E+04"},   // exponent 4 is not below the precision
        {9999.5, 4, "1E+04"},  // rounding carries into the next exponent
        {123456, 4, "1.235E+05"},
        {1, 4, "1"},
        {100, 4, "100"},
        {0.5, 4, "0.5"},
        {0.0001234, 4, "0.0001234"},   // exponent -4 stays fixed
        {0.00001234, 4, "1.234E-05"},  // exponent -5: exponent form
        {0.000001234, 4, "1.234E-06"},
        {-1.5, 4, "-1.5"},
        {1e300, 4, "1E+300"},
        {1.0625, 4, "1.062"},  // an exact tie goes to the even digit
        {1.0635, 4, "1.063"},  // just below the tie in binary
        {0, 4, "0"},
        {123.456, 2, "1.2E+02"},
        {123.456, 6, "123.456"},
    };
    for (const GeneralCase& c : cases) {
        EXPECT_EQ(NumberFormat::General(c.value, c.precision), c.text) << c.value << " G" << c.precision;
    }
}

TEST(NumberFormatTest, FixedRoundsTheExactValueWithTiesToEven)
{
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0.5, 2, "0.50"},    {2.5, 0, "2"},      {3.5, 0, "4"},
        {1.005, 2, "1.00"},  // 1.005 is 1.00499... in binary
        {12.345, 1, "12.3"}, {-0.25, 1, "-0.2"}, {1234567.891, 2, "1234567.89"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFormat::Fixed(c.value, c.decimals), c.text) << c.value << " F" << c.decimals;
    }
}

TEST(NumberFormatTest, CustomPatternsRoundHalvesAwayFromZero)
{
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {0, "0", "0"},
        {0.5, "0", "1"},
        {1.5, "0", "2"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {-0.4, "0", "0"},  // rounds to zero: no minus sign
        {9999.4, "0", "9999"},
        {2.4999999999999996, "0", "3"},  // 15 significant digits read 2.50000000000000
        {1e20, "0", "100000000000000000000"},
        {7, "00", "07"},
        {0, "00", "00"},
        {123, "00", "123"},
        {-5, "00", "-05"},
        {59.6, "00", "60"},
        {0, " #", " "},  // '#' shows no digit for zero
        {0.4, " #", " "},
        {45.6, " #", " 46"},
        {100, " #", " 100"},
        {-5, " #", "- 5"},  // the sign leads the whole text
        {12.5, "0/秒", "13/秒"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFormat::Custom(c.value, c.pattern), c.text) << c.value << " '" << c.pattern << "'";
    }
}

TEST(NumberFormatTest, NonFiniteValuesUseTheInvariantSymbols)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& format :
         {+[](double v) { return NumberFormat::General(v, 4); }, +[](double v) { return NumberFormat::Fixed(v, 2); },
          +[](double v) { return NumberFormat::Custom(v, "0"); }}) {
        EXPECT_EQ(format(nan), "NaN");
        EXPECT_EQ(format(inf), "Infinity");
        EXPECT_EQ(format(-inf), "-Infinity");
    }
}

}  // namespace
