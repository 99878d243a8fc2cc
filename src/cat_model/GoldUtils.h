// The one way large fish amounts are written for the player: a Chinese
// unit every four powers of ten (万, 亿, 兆 ...) and at most four
// significant digits.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Velkgame::Cat {

class GoldUtils {
public:
    GoldUtils() = delete;

    // 9999.4 -> "9999", 10001 -> "1万", 123456789 -> "1.235亿",
    // 100000000 -> "1E+04万", -5000 -> "-5000".
    static std::string ConvertNumAbbreviation(double num);

    // The power of ten of each unit, and the unit.
    static constexpr std::array<int, 12> s_digitNum = {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44};
    static constexpr std::array<std::string_view, 12> s_digitCN = {"",   "万", "亿", "兆", "京", "垓",
                                                                   "秭", "穰", "沟", "涧", "正", "载"};
};

}  // namespace Velkgame::Cat
