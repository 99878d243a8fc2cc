// The seeded generator's golden values. Built twice, with the project's
// compiler and standard library and with clang against libc++ (the NDK's
// library), so a seed that replays one way on the desktop replays the same
// way on a phone. No test framework: gtest's library is built for
// libstdc++ only.
#include <cstdint>
#include <cstdio>
#include <random>

#include "Random.h"

namespace {

int failures = 0;

template <typename T>
void Expect(const char* what, int index, T got, T want)
{
    if (got == want) return;
    ++failures;
    std::printf("%s[%d]: got %.9g, want %.9g\n", what, index, static_cast<double>(got), static_cast<double>(want));
}

}  // namespace

int main()
{
    // The engine itself: the 10000th draw of a default-seeded mt19937_64 is
    // the value the C++ standard names.
    std::mt19937_64 reference;
    reference.discard(9999);
    Expect<std::uint64_t>("mt19937_64 10000th draw", 0, reference(), 9981545732273789042ULL);

    Engine::Random::Seed(42);
    const int hundred[] = {6, 24, 50, 62, 81, 28, 36, 44};
    for (int i = 0; i < 8; ++i) Expect("Range(0, 100)", i, Engine::Random::Range(0, 100), hundred[i]);
    const int signedSmall[] = {-5, 2, 0, -3, -3, 1};
    for (int i = 0; i < 6; ++i) Expect("Range(-5, 5)", i, Engine::Random::Range(-5, 5), signedSmall[i]);
    // A span near 2^32 rejects about one draw in a few billion, and crosses zero.
    const int wide[] = {-525712691, -749627608, 723042358, 1893252210};
    for (int i = 0; i < 4; ++i) Expect("Range(-2e9, 2e9)", i, Engine::Random::Range(-2000000000, 2000000000), wide[i]);
    const float scaled[] = {0x1.23f1d8p-1f, 0x1.319bccp-1f, 0x1.9f1454p+0f,
                            0x1.72ad34p-1f, 0x1.234c42p+0f, 0x1.4cd608p-1f};
    for (int i = 0; i < 6; ++i) Expect("Range(0.5f, 2.0f)", i, Engine::Random::Range(0.5f, 2.0f), scaled[i]);
    const float unit[] = {0x1.26bc68p-3f, 0x1.81baep-4f, 0x1.0f714cp-1f, 0x1.c8e7d8p-2f};
    for (int i = 0; i < 4; ++i) Expect("Value()", i, Engine::Random::Value(), unit[i]);

    if (failures == 0) std::puts("seeded draws match their golden values");
    return failures == 0 ? 0 : 1;
}
