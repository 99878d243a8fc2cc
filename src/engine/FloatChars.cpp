/*
 * Reads a float from a character range, with std::from_chars where the library has it for floats
 * and with strtof behind a filter elsewhere.
 */
#include "FloatChars.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace Engine {

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value)
{
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    return FloatFromCharsByStrtof(first, last, value);
#endif
}

std::from_chars_result FloatFromCharsByStrtof(const char* first, const char* last, float& value)
{
    // What strtof takes and from_chars does not: leading blanks, a plus, a
    // hexadecimal number (from_chars reads "0x1" as 0 followed by "x1").
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || *digits == '+' || *digits == ' ' || (*digits >= '\t' && *digits <= '\r')) {
        return {first, std::errc::invalid_argument};
    }
    const bool hex = last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    // strtof needs a terminated string, hence the copy. For "0x1" it holds only "0", so the result
    // is 0 and the returned pointer stands at the x.
    const std::string text(first, hex ? digits + 1 : last);
    char* end = nullptr;
    errno = 0;
    const float parsed = std::strtof(text.c_str(), &end);
    const auto used = end - text.c_str();
    if (used == 0) return {first, std::errc::invalid_argument};
    if (errno == ERANGE) return {first + used, std::errc::result_out_of_range};
    // Reached only on success, so a caller's default in value survives both errors.
    value = parsed;
    return {first + used, std::errc{}};
}

}  // namespace Engine
