// The one way large fish amounts are written for the player, in the
// language shown: in Chinese a unit every four powers of ten (万, 亿, 兆 ...),
// in English every three (K, M, B, T, then aa, ab, ac ... as idle games
// write them); at most four significant digits in both.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Velkgame::Cat {

class GoldUtils {
public:
    GoldUtils() = delete;

    // 9999.4 -> "9999", 10001 -> "1万", 123456789 -> "1.235亿",
    // 100000000 -> "1E+04万", -5000 -> "-5000". In English: 999.4 -> "999",
    // 1001 -> "1.001K", 123456789 -> "123.5M", 1E+15 -> "1000T".
    static std::string ConvertNumAbbreviation(double num);

    // The power of ten of each unit, and the unit.
    static constexpr std::array<int, 12> s_digitNum = {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44};
    static constexpr std::array<std::string_view, 12> s_digitCN = {"",   "万", "亿", "兆", "京", "垓",
                                                                   "秭", "穰", "沟", "涧", "正", "载"};
    // English: one unit every three powers of ten, up to 10^45.
    static constexpr std::array<std::string_view, 16> s_digitEN = {"",   "K",  "M",  "B",  "T",  "aa", "ab", "ac",
                                                                   "ad", "ae", "af", "ag", "ah", "ai", "aj", "ak"};
};

}  // namespace Velkgame::Cat
