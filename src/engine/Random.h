// The one shared random generator of the game. Tests and the simulator seed
// it for repeatable runs; nothing else in the game creates a generator.
// Ranges are drawn with our own reduction rather than the standard
// distributions, whose results differ between standard libraries: a seed
// gives the same numbers on the desktop and on a phone.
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

    // The reductions, over a given generator, so a test can hold them to
    // their golden values. An integer in [0, span) by rejection (no modulo
    // bias); a float in [0, 1) from the top 24 bits of one draw.
    static std::uint64_t Below(std::mt19937_64& source, std::uint64_t span);
    static float Unit(std::mt19937_64& source);
};

}  // namespace Engine
