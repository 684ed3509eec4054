#pragma once
// The engine's uniform generator. Integer ranges exclude the upper bound; float ranges include
// both.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    // How often InitState ran and the seed it was given last: a generator kept elsewhere follows
    // the engine's seed by watching these, so a seeded run repeats all its draws.
    static uint64_t SeedCount();
    static uint32_t LastSeed();
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // [0, 1]
    static std::mt19937& Generator();
};

}  // namespace engine
