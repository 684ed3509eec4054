#pragma once
// A random generator of its own for draws that must not move the game's seeded draws (sounds,
// the leaderboard's bots): it is seeded anew, with its own salt, from every seed the engine's
// generator is given, so a seeded run still repeats all of them.
#include <cstdint>
#include <random>

namespace game {

class FollowingGenerator {
public:
    explicit FollowingGenerator(uint32_t salt) : _salt(salt) {}

    std::mt19937& Get();
    // As engine::Random: the top excluded for ints, included for floats.
    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);

private:
    uint32_t _salt;
    uint64_t _seenSeeds = ~uint64_t{0};
    std::mt19937 _generator;
};

}  // namespace game
