// Amounts of money in yuan as each language writes them: the source
// language puts "元" after the digits its screen has always shown ("0.3元",
// "1.50元"); English puts the sign first with two decimals ("¥0.30").
#pragma once

#include <string>
#include <string_view>

namespace Velkgame::Core {

class MoneyText {
public:
    MoneyText() = delete;
    // `sourceDigits` is the amount as the zh-Hans screen writes it.
    static std::string Yuan(double value, std::string_view sourceDigits);
    // The amount beside a separate unit label ("元" in zh-Hans, empty in
    // English): the digits as they are, with the sign in front in English
    // ("¥0.3", "¥100"): those labels have room for the digits only.
    static std::string Digits(std::string_view sourceDigits);
};

}  // namespace Velkgame::Core
