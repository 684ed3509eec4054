#pragma once
// The engine's uniform generator. Integer ranges exclude the upper bound; float ranges include both.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // [0, 1]
    static std::mt19937& Generator();
};

}  // namespace engine
