// The one shared random generator of the game. Tests and the simulator seed
// it for repeatable runs; nothing else in the game creates a generator.
#pragma once

#include <cstdint>
#include <random>

namespace Engine {

class Random {
public:
    // A uniformly drawn integer with a <= value < b; a when b <= a.
    static int Range(int a, int b);
    // A uniformly drawn float with a <= value <= b.
    static float Range(float a, float b);
    // A uniformly drawn float in [0, 1].
    static float Value();
    static void Seed(std::uint64_t seed);
    static std::mt19937_64& Generator();
};

}  // namespace Engine
