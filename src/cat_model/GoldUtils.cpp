#include "GoldUtils.h"

#include <cmath>

#include "Strings.h"
#include "format/NumberFormat.h"

namespace Velkgame::Cat {
namespace {

// 10^s_digitNum[i], written out so each is the exactly rounded double.
constexpr std::array<double, 12> kUnitValue = {1e0, 1e4, 1e8, 1e12, 1e16, 1e20, 1e24, 1e28, 1e32, 1e36, 1e40, 1e44};
constexpr std::array<double, 16> kThousands = {1e0,  1e3,  1e6,  1e9,  1e12, 1e15, 1e18, 1e21,
                                               1e24, 1e27, 1e30, 1e33, 1e36, 1e39, 1e42, 1e45};

}  // namespace

std::string GoldUtils::ConvertNumAbbreviation(double num)
{
    // log10 is NaN for negative amounts and -inf for 0: no unit is chosen.
    const double e = std::log10(num);
    const bool english = Engine::Strings::IsEnglish();
    const std::size_t units = english ? s_digitEN.size() : s_digitNum.size();
    const auto power = [english](std::size_t i) { return english ? 3 * static_cast<int>(i) : s_digitNum[i]; };
    std::size_t index = 0;
    for (std::size_t i = 0; i < units; ++i) {
        if (e > power(i)) index = i;
    }
    const double value = num / (english ? kThousands[index] : kUnitValue[index]);
    if (index == 0) return Core::NumberFormat::Custom(value, "0");
    return Core::NumberFormat::General(value, 4) + std::string(english ? s_digitEN[index] : s_digitCN[index]);
}

}  // namespace Velkgame::Cat
