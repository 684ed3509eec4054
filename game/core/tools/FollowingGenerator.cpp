/*
 * Both Range overloads draw through Get, which compares the engine's seed count with the last one
 * seen and reseeds first when it has changed.
 */
#include "game/core/tools/FollowingGenerator.h"

#include "engine/core/Random.h"

namespace game {

std::mt19937& FollowingGenerator::Get() {
    if (engine::Random::SeedCount() != _seenSeeds) {
        _seenSeeds = engine::Random::SeedCount();
        _generator.seed(engine::Random::LastSeed() ^ _salt);
    }
    return _generator;
}

int FollowingGenerator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int64_t> d(minInclusive, static_cast<int64_t>(maxExclusive) - 1);
    return static_cast<int>(d(Get()));
}

float FollowingGenerator::Range(float minInclusive, float maxInclusive) {
    // Written as a negation so that a NaN bound also gives the minimum instead of reaching the
    // distribution.
    if (!(maxInclusive > minInclusive)) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Get());
}

}  // namespace game
