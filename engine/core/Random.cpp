/*
 * Draws numbers from one shared Mersenne Twister, which starts from std::random_device until
 * InitState reseeds it.
 */
#include "engine/core/Random.h"

#include <atomic>

namespace engine {
namespace {
std::mt19937& Gen() {
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}

std::atomic<uint64_t> g_seedCount{0};
std::atomic<uint32_t> g_lastSeed{0};
}  // namespace

std::mt19937& Random::Generator() { return Gen(); }
void Random::InitState(uint32_t seed) {
    Gen().seed(seed);
    // Stored before the count goes up, so a reader that sees the new count does not find the old
    // seed.
    g_lastSeed = seed;
    ++g_seedCount;
}
uint64_t Random::SeedCount() { return g_seedCount; }
uint32_t Random::LastSeed() { return g_lastSeed; }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns its lower bound without using up a draw; Range(0, 3)
    // gives 0, 1 or 2.
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int64_t> d(minInclusive, static_cast<int64_t>(maxExclusive) - 1);
    return static_cast<int>(d(Gen()));
}

float Random::value() {
    // 24 bits map exactly onto floats, so both 0 and 1 can come out.
    const uint32_t bits = Gen()() >> 8;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
