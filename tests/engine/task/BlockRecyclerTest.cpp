#include <gtest/gtest.h>

#include <memory>

#include "engine/task/BlockRecycler.h"

namespace {

#if defined(HEXPULSE_NO_RECYCLING) && defined(__SANITIZE_ADDRESS__)
// In the sanitizer build a freed task state or tween core is freed heap memory: a late read
// through a pointer kept past its end is reported, not a quiet read of whatever came next.
TEST(BlockRecyclerDeathTest, AReadOfAFreedBlockIsCaughtInTheSanitizerBuild) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            auto state = std::allocate_shared<int>(engine::detail::RecyclingAllocator<int>{}, 7);
            volatile int* kept = state.get();
            state.reset();
            const int late = *kept;
            (void)late;
        },
        "heap-use-after-free");
}
#endif

}  // namespace
