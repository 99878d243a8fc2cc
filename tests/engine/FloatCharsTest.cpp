// The stand-in for std::from_chars on floats, used where the standard
// library has none (libc++, as on Android), reads every text as from_chars
// does here: the same value, the same end, the same error.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "FloatChars.h"

namespace {

TEST(FloatCharsTest, TheStandInReadsAsFromCharsDoes)
{
    const char* const texts[] = {
        "1",
        "-2.5",
        "0.1",
        "1e3",
        "1E-3",
        "3.4028235e38",
        "1.17549435e-38",
        "100px",
        "12,5",
        "1e",
        "1e+",
        ".5",
        "5.",
        "-0",
        "007",
        "0x10",
        "-0x1p3",
        "",
        "-",
        " 1",
        "\t1",
        "+1",
        "-+1",
        "px",
        "1e39",
        "-1e39",
        "inf",
        "-INF",
        "nan",
        "infinity",
        "0.30000000000000004",
        "123456789012345678901234567890",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(std::string("'") + text + "'");
        const char* last = text + std::strlen(text);
        float expected = 7.25f;
        float got = 7.25f;
        const std::from_chars_result want = std::from_chars(text, last, expected);
        const std::from_chars_result read = Engine::FloatFromCharsByStrtof(text, last, got);
        EXPECT_EQ(read.ec, want.ec);
        EXPECT_EQ(read.ptr - text, want.ptr - text);
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(got));
        } else {
            EXPECT_EQ(got, expected) << "bit for bit";
        }
    }
}

}  // namespace
