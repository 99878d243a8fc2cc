#include "Random.h"

namespace Engine {

std::mt19937_64& Random::Generator()
{
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

std::uint64_t Random::Below(std::mt19937_64& source, std::uint64_t span)
{
    // Draws at or above the largest multiple of span are redrawn, so every
    // remainder is equally likely. 2^64 mod span is (2^64 - span) mod span.
    const std::uint64_t rest = (0 - span) % span;
    std::uint64_t x = source();
    while (rest != 0 && x >= 0 - rest) x = source();
    return x % span;
}

float Random::Unit(std::mt19937_64& source)
{
    // 24 bits fit a float's mantissa exactly: the value is k / 2^24.
    return static_cast<float>(source() >> 40) * 0x1p-24f;
}

int Random::Range(int a, int b)
{
    if (b <= a) return a;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(a + static_cast<std::int64_t>(Below(Generator(), span)));
}

float Random::Range(float a, float b)
{
    if (b <= a) return a;
    // Separate statements: a compiler may not fuse them into one
    // multiply-add, which would round differently on some processors.
    const float scaled = (b - a) * Unit(Generator());
    const float value = a + scaled;
    return value > b ? b : value;
}

float Random::Value() { return Range(0.0f, 1.0f); }

void Random::Seed(std::uint64_t seed) { Generator().seed(seed); }

}  // namespace Engine
