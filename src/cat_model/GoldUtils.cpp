#include "GoldUtils.h"

#include <cmath>

#include "format/NumberFormat.h"

namespace Velkgame::Cat {
namespace {

// 10^s_digitNum[i], written out so each is the exactly rounded double.
constexpr std::array<double, 12> kUnitValue = {1e0, 1e4, 1e8, 1e12, 1e16, 1e20, 1e24, 1e28, 1e32, 1e36, 1e40, 1e44};

}  // namespace

std::string GoldUtils::ConvertNumAbbreviation(double num)
{
    // log10 is NaN for negative amounts and -inf for 0: no unit is chosen.
    const double e = std::log10(num);
    std::size_t index = 0;
    for (std::size_t i = 0; i < s_digitNum.size(); ++i) {
        if (e > s_digitNum[i]) index = i;
    }
    const double value = num / kUnitValue[index];
    if (index == 0) return Core::NumberFormat::Custom(value, "0");
    return Core::NumberFormat::General(value, 4) + std::string(s_digitCN[index]);
}

}  // namespace Velkgame::Cat
