// std::from_chars for floats, where the standard library has it, and the
// same contract where it does not: the libc++ of every NDK so far (and of
// Debian's clang) has from_chars for integers only. A decimal number, an
// optional minus, no leading blank or plus; "inf" and "nan" as from_chars
// reads them.
#pragma once

#include <charconv>

namespace Engine {

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);

// The stand-in itself, read through the C library (whose numbers are the
// "C" locale's: the game sets no other), so tests can hold it to from_chars.
std::from_chars_result FloatFromCharsByStrtof(const char* first, const char* last, float& value);

}  // namespace Engine
