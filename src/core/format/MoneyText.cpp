/*
 * Chooses digits and sign of a yuan amount by the current language.
 */
#include "format/MoneyText.h"

#include "Strings.h"
#include "format/NumberFormat.h"

namespace Velkgame::Core {

std::string MoneyText::Yuan(double value, std::string_view sourceDigits)
{
    // English formats value itself, so 0.3 becomes "0.30"; the other branch ignores value.
    const std::string digits = Engine::Strings::IsEnglish() ? NumberFormat::Fixed(value, 2) : std::string(sourceDigits);
    return Engine::Strings::Format("money.amount", {digits});
}

std::string MoneyText::Digits(std::string_view sourceDigits)
{
    return Engine::Strings::IsEnglish() ? "¥" + std::string(sourceDigits) : std::string(sourceDigits);
}

}  // namespace Velkgame::Core
