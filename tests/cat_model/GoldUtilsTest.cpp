// The fish abbreviation: the unit boundaries (strictly above each power),
// four significant digits, the exponent form when a value rounds up to
// 10000 of its unit, and negative and zero amounts.
#include "GoldUtils.h"

#include <gtest/gtest.h>

#include "Strings.h"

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

// In English the units come every three powers of ten, with the same
// boundaries and digits.
TEST(GoldUtilsTest, EnglishWritesThousandsUnits)
{
    Engine::Strings::Clear();
    ASSERT_FALSE(Engine::Strings::Load("zh-Hans", "zh.json", "{}"));
    ASSERT_FALSE(Engine::Strings::Load("en", "en.json", "{}"));
    ASSERT_TRUE(Engine::Strings::SetLanguage("en"));
    const struct {
        double num;
        const char* text;
    } cases[] = {
        {999.4, "999"},
        {1000, "1000"},  // exactly 10^3 is not above 3
        {1001, "1.001K"},
        {12340, "12.34K"},
        {123456789, "123.5M"},
        {999950, "1000K"},  // rounds to 1000 of its unit: four digits, no exponent
        {1.5e9 + 1, "1.5B"},
        {2e12 + 1e9, "2.001T"},
        {1e15, "1000T"},
        {3.2e15, "3.2aa"},
        {5e46, "50ak"},
        {-5000, "-5000"},
        {0, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(GoldUtils::ConvertNumAbbreviation(c.num), c.text) << c.num;
    Engine::Strings::Clear();
}

}  // namespace
