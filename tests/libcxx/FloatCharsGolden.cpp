// Floats read from text, bit for bit, built twice like RandomGolden: with
// the project's standard library (std::from_chars) and with libc++, where
// the reading falls back to the C library. Tables, layouts and the rich
// text read their numbers this way, so a phone reads them as the desktop.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "FloatChars.h"

namespace {

struct Case {
    const char* text;
    std::uint32_t bits;  // of the value read
    int used;            // characters read; -1: refused
};

}  // namespace

int main()
{
    const Case cases[] = {
        {"0.1", 0x3dcccccd, 3},
        {"-2.5", 0xc0200000, 4},
        {"1e3", 0x447a0000, 3},
        {"3.4028235e38", 0x7f7fffff, 12},
        {"1.17549435e-38", 0x00800000, 14},
        {"100px", 0x42c80000, 3},
        {"0.30000001", 0x3e99999a, 10},
        {"16777217", 0x4b800000, 8},
        {"0x10", 0x00000000, 1},
        {"+1", 0, -1},
        {" 1", 0, -1},
        {"px", 0, -1},
    };
    int failures = 0;
    for (const Case& c : cases) {
        float value = 0;
        const auto [end, error] = Engine::FloatFromChars(c.text, c.text + std::strlen(c.text), value);
        const int used = error == std::errc{} ? static_cast<int>(end - c.text) : -1;
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        if (used != c.used || (used >= 0 && bits != c.bits)) {
            ++failures;
            std::printf("'%s': read %d characters as 0x%08x, want %d as 0x%08x\n", c.text, used, bits, c.used, c.bits);
        }
    }
    if (failures) return 1;
    std::printf("%zu texts read bit for bit\n", sizeof cases / sizeof cases[0]);
    return 0;
}
