#include "Random.h"

namespace Engine {

std::mt19937_64& Random::Generator()
{
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

int Random::Range(int a, int b)
{
    if (b <= a) return a;
    return std::uniform_int_distribution<int>(a, b - 1)(Generator());
}

float Random::Range(float a, float b)
{
    if (b <= a) return a;
    return std::uniform_real_distribution<float>(a, b)(Generator());
}

float Random::Value() { return Range(0.0f, 1.0f); }

void Random::Seed(std::uint64_t seed) { Generator().seed(seed); }

}  // namespace Engine
