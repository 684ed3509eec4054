#include "game/core/tools/EnumerableRandomExtensions.h"

#include <chrono>
#include <mutex>

namespace game {
namespace {

// Seeded once per process: a fresh clock-seeded generator per call would repeat its draw for
// every call made within one clock tick. When the engine's generator is seeded (--seed), this one
// is seeded from the same seed, on its own stream, so a seeded run repeats these draws too.
struct SharedGenerator {
    std::mutex mutex;
    std::mt19937_64 engine{
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        (static_cast<std::uint64_t>(std::random_device{}()) << 32)};
    std::uint64_t seedsSeen = 0;

    void FollowEngineSeed() {
        const std::uint64_t count = engine::Random::SeedCount();
        if (count == seedsSeen) return;
        seedsSeen = count;
        std::seed_seq sequence{engine::Random::LastSeed(), 0x5eed5eedu};
        engine.seed(sequence);
    }
};

SharedGenerator& Shared() {
    static SharedGenerator g;
    return g;
}

}  // namespace

std::size_t EnumerableRandomExtensions::SharedIndex(std::size_t count) {
    SharedGenerator& g = Shared();
    std::lock_guard lock(g.mutex);
    g.FollowEngineSeed();
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(g.engine);
}

double EnumerableRandomExtensions::SharedUnit() {
    SharedGenerator& g = Shared();
    std::lock_guard lock(g.mutex);
    g.FollowEngineSeed();
    return std::uniform_real_distribution<double>(0.0, 1.0)(g.engine);
}

}  // namespace game
