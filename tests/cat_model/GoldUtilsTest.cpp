// The fish abbreviation: the unit boundaries (strictly above each power),
// four significant digits, the exponent form when a value rounds up to
// 10000 of its unit, and negative and zero amounts.
#include "GoldUtils.h"

#include <gtest/gtest.h>

namespace {

using Velkgame::Cat::GoldUtils;

TEST(GoldUtilsTest, ConvertNumAbbreviationWritesTheDocumentedTexts)
{
    const struct {
        double num;
        const char* text;
    } cases[] = {
        {0, "0"},
        {9999.4, "9999"},
        {9999.5, "10000"},  // whole-number rounding, halves away from zero
        {10000, "10000"},   // exactly 10^4 is not above 4
        {10001, "1万"},
        {12340, "1.234万"},
        {25000000, "2500万"},
        {123456789, "1.235亿"},
        {100000000, "1E+04万"},  // exactly 10^8 stays in 万 and rounds to 10000 of it
        {99995000, "1E+04万"},   // rounds up to 10000万 within the unit
        {-5000, "-5000"},
        {-123456, "-123456"},  // negative amounts never take a unit
        {0.6, "1"},
        {1.5e12, "1.5兆"},
        {2e44, "2载"},
        {3e50, "3E+06载"},  // beyond the last unit
    };
    for (const auto& c : cases) EXPECT_EQ(GoldUtils::ConvertNumAbbreviation(c.num), c.text) << c.num;
}

}  // namespace
